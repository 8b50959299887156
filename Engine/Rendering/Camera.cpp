/*
 * Searches object by object, so a disabled camera is passed over for the next; no current world
 * gives null.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Core/World.h"

namespace engine {

Camera* Camera::main() {
    World* world = World::currentOrNull();
    if (!world) return nullptr;
    for (GameObject* o : world->findAllWithTag("MainCamera"))
        for (Camera* c : o->getComponents<Camera>())
            if (c->enabled()) return c;
    return nullptr;
}

} // namespace engine
