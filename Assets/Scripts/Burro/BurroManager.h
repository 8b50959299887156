#pragma once
// The scene's creator of the dancing donkey: each purchase makes a donkey of its own.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Template.h"
#include "RunStatics.h"

class BurroManager : public engine::Behaviour {
public:
    static inline engine::Ref<BurroManager> burroManager;
    static inline const RunStatics runStatics{burroManager};

    engine::Template BurroPrefab; // set in the scene; placed where it puts itself

    void awake() override;

    // Called by the canvas once the donkey is paid for.
    void InstanciarBurro();

    static void registerOperations(engine::Operations<BurroManager>& ops);
};
