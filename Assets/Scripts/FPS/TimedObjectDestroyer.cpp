/*
 * Leaves the wait to the engine's delayed destroy, with no countdown of its own.
 */
#include "FPS/TimedObjectDestroyer.h"

#include "Engine/Core/GameObject.h"

void TimedObjectDestroyer::start() {
    destroy(gameObject(), lifeTime);
}
