#pragma once
// A horizontal slider over its rectangle, from minValue at the left edge to maxValue at the
// right. The value always lies within the range (and is whole with wholeNumbers).
//
// Every change of the value, from a finger or from code through setValue, runs onValueChanged
// with the new value as the argument of bindings that hold none; setting the value it already
// has runs nothing. setValueWithoutNotify changes it silently. Changing the range clamps the
// value again, which counts as a change.
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/Binding.h"
#include "Engine/UI/PointerHandler.h"

namespace engine {

class Slider : public Behaviour, public PointerHandler {
public:
    float minValue() const { return minValue_; }
    void setMinValue(float v);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }

    float value() const { return value_; }
    // A value that is not a finite number is an error line and changes nothing.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // The value of the range at a horizontal screen position over the slider's rectangle.
    float valueAtScreenX(float x) const;
    // The horizontal screen position of `v` (clamped to the range) on the rectangle.
    float screenXOfValue(float v) const;

    std::vector<Binding> onValueChanged;

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

private:
    float constrain(float v) const;
    void assign(float v, bool notify);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    float value_ = 0;
};

} // namespace engine
