#pragma once
// An intact breakable object (a wall, a barrel): the first explosion that reaches it swaps it for
// its shattered copy; it breaks only once.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Template.h"

class DestructibleObject : public engine::Behaviour {
public:
    engine::Template shatteredObject;
    bool destroyed = false;

    void FractureObject();

    void start() override;

    static void registerOperations(engine::Operations<DestructibleObject>& ops);
};
