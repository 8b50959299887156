/*
 * Switches itself off and records its object's starting local position.
 */
#include "FPS/WeaponSway.h"

#include "Engine/Core/Transform.h"

void WeaponSway::start() {
    weaponSway = this;
    weaponSway->setEnabled(false);
    initialPosition_ = transform().localPosition();
}
