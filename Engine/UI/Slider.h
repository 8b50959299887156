#pragma once
// A horizontal slider over its rectangle. Its handle is a disc as tall as the rectangle, so the
// value runs from minValue with the handle against the left edge (half the height in from it) to
// maxValue against the right edge; a finger beyond either end gives that end's value. The value
// always lies within the range (and is whole with wholeNumbers).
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
    // The value that a finger at horizontal screen position `x` gives.
    float valueAtScreenX(float x) const;
    // Where the handle's centre stands for `v` (clamped to the range), in screen pixels.
    float screenXOfValue(float v) const;

    std::vector<Binding> onValueChanged;

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

private:
    float constrain(float v) const;
    // The stretch of screen x that the handle's centre travels.
    bool travel(float& start, float& length) const;
    void assign(float v, bool notify);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    float value_ = 0;
};

} // namespace engine
