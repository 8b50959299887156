/*
 * Computes a canvas's scale from the screen size and tells root canvases from nested ones.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Screen.h"

namespace engine {

float Canvas::scaleFactor() const {
    // Keeps the divisions below from a zero divisor.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1.f;
    if (expand_)
        return std::min(float(Screen::width()) / referenceResolution_.x,
                        float(Screen::height()) / referenceResolution_.y);
    const float w = std::log2(float(Screen::width()) / referenceResolution_.x);
    const float h = std::log2(float(Screen::height()) / referenceResolution_.y);
    // Ratios 2 and 1 with match 0.5 give 2^0.5, about 1.41, not 1.5.
    return std::exp2(w + (h - w) * match_);
}

bool Canvas::isRoot() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

} // namespace engine
