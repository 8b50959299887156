#pragma once
// The screen the interface is laid out on: its size in pixels and its safe area (the part no
// notch, rounded corner or system bar covers), both with the origin at the bottom-left corner
// and y growing upward. The runner sets them from --screen WxH and --safe-area X,Y,W,H; they
// may change at any time (tests turn the device this way). All calls act on the current world.
#include "Engine/Core/Math.h"
#include "Engine/Core/Service.h"

namespace engine {

class Screen : public Service {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    explicit Screen(World& world) : Service(world) {}

    static int width();
    static int height();
    // The explicit safe area when one was set, else the whole screen.
    static Rect safeArea();
    // A size that is not positive is an error line and changes nothing.
    static void setSize(int width, int height);
    // A rectangle with a negative or non-finite part is an error line and changes nothing.
    static void setSafeArea(Rect area);
    // The safe area follows the whole screen again.
    static void clearSafeArea();

private:
    static Screen& instance();
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    bool hasSafeArea_ = false;
    Rect safeArea_;
};

} // namespace engine
