/*
 * Swaps an intact object for its shattered copy at the same position and rotation.
 */
#include "FPS/DestructibleObject.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

void DestructibleObject::start() {
    destroyed = false;
}

void DestructibleObject::FractureObject() {
    // An object with several colliders can be reached repeatedly by one blast; the flag lets only
    // the first call through.
    if (destroyed) return;
    destroyed = true;
    engine::Transform& t = transform();
    const engine::Vec3 position = t.position();
    const engine::Quat rotation = t.rotation();
    destroy(gameObject());
    engine::instantiate(shatteredObject, position, rotation);
}

void DestructibleObject::registerOperations(engine::Operations<DestructibleObject>& ops) {
    ops.add("FractureObject", &DestructibleObject::FractureObject);
}
