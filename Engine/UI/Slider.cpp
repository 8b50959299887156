/*
 * Maps a touch's horizontal position to a value and back over the stretch given by travel. Pointer
 * events, setValue and the range setters all end in assign, which constrains the value, drops
 * repeats and then notifies.
 */
#include "Engine/UI/Slider.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

float Slider::constrain(float v) const {
    // Ordering the bounds lets minValue_ exceed maxValue_, in which case the slider runs
    // backwards.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = mathf::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::assign(float v, bool notify) {
    if (!std::isfinite(v)) {
        Log::error("slider " + gameObject().name() + ": a value that is not a number is ignored");
        return;
    }
    const float c = constrain(v);
    // Compared after constraining, so dragging on past an end does not notify again.
    if (c == value_) return;
    value_ = c;
    if (notify) invokeAll(onValueChanged, OpArg(value_));
}

void Slider::setValue(float v) {
    assign(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    assign(v, false);
}

void Slider::setMinValue(float v) {
    minValue_ = v;
    assign(value_, true);
}

void Slider::setMaxValue(float v) {
    maxValue_ = v;
    assign(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    assign(value_, true);
}

bool Slider::travel(float& start, float& length) const {
    const RectTransform* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return false;
    const Rect r = rt->worldRect();
    // A rectangle at x 100, 200 wide and 20 high, gives inset 10, start 110 and length 180; x 200
    // is then halfway.
    const float inset = r.width > r.height ? r.height * 0.5f : 0.f;
    start = r.x + inset;
    length = r.width - 2 * inset;
    return length > 0;
}

float Slider::valueAtScreenX(float x) const {
    float start = 0, length = 0;
    // With no rectangle or no width the current value stands, so a touch changes nothing.
    if (!travel(start, length)) return value_;
    return constrain(minValue_ + (maxValue_ - minValue_) * mathf::clamp01((x - start) / length));
}

float Slider::screenXOfValue(float v) const {
    float start = 0, length = 0;
    if (!travel(start, length)) return 0;
    const float span = maxValue_ - minValue_;
    return start + length * (span != 0 ? (constrain(v) - minValue_) / span : 0.f);
}

void Slider::onPointerDown(const PointerEvent& e) {
    if (interactable_) setValue(valueAtScreenX(e.position.x));
}

void Slider::onDrag(const PointerEvent& e) {
    if (interactable_) setValue(valueAtScreenX(e.position.x));
}

} // namespace engine
