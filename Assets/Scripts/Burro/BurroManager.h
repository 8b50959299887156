#pragma once
// The scene's creator of the dancing donkey. The donkey itself is not in the game yet.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "RunStatics.h"

class BurroManager : public engine::Behaviour {
public:
    static inline engine::Ref<BurroManager> burroManager;
    static inline const RunStatics runStatics{burroManager};

    void awake() override;

    // Called by the canvas once the donkey is paid for.
    void InstanciarBurro();

    static void registerOperations(engine::Operations<BurroManager>& ops);
};
