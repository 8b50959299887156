/*
 * Keeps the screen size and an optional safe area in the current world's service, which the static
 * calls look up each time. Bad input is logged and dropped before anything is stored.
 */
#include "Engine/UI/Screen.h"

#include <cmath>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace engine {

Screen& Screen::instance() {
    return World::current().service<Screen>();
}

int Screen::width() {
    return instance().width_;
}
int Screen::height() {
    return instance().height_;
}

Rect Screen::safeArea() {
    const Screen& s = instance();
    // Built at each call, so without an explicit area the result follows later size changes.
    return s.hasSafeArea_ ? s.safeArea_ : Rect(0, 0, float(s.width_), float(s.height_));
}

void Screen::setSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::error("screen size " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not usable; it stays as it was");
        return;
    }
    Screen& s = instance();
    s.width_ = width;
    s.height_ = height;
}

void Screen::setSafeArea(Rect area) {
    const bool finite = std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) &&
                        std::isfinite(area.height);
    // NaN compares false with everything, so the sign tests alone would let it through. A zero
    // width or height is accepted.
    if (!finite || area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0) {
        Log::error("safe area is not usable; it stays as it was");
        return;
    }
    Screen& s = instance();
    s.safeArea_ = area;
    s.hasSafeArea_ = true;
}

void Screen::clearSafeArea() {
    instance().hasSafeArea_ = false;
}

} // namespace engine
