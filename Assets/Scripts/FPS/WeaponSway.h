#pragma once
// A sway component the view may carry. It switches itself off at start, so in play it only keeps
// the rest position of its object.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "RunStatics.h"

class WeaponSway : public engine::Behaviour {
public:
    void start() override;

    engine::Vec3 restPosition() const { return initialPosition_; }

private:
    static inline engine::Ref<WeaponSway> weaponSway;
    static inline const RunStatics runStatics{weaponSway};
    engine::Vec3 initialPosition_;
};
