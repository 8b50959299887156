/*
 * Checks that a pointer's lift is never delivered in the same frame as its press, so code that
 * looks once a frame can see the press. Each case feeds scripted events through a fresh relay and
 * compares what its callback received, frame by frame, as short strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/Window/WindowUi.h"

namespace {

using app::window::PointerRelay;
using Kind = PointerRelay::Kind;

// What reached the engine, frame by frame: "d1" a press of pointer 1, "m1" a move, "u1" a lift.
std::vector<std::string> relay(const std::vector<std::vector<PointerRelay::Event>>& frames) {
    std::vector<std::string> out;
    std::string frame;
    PointerRelay r([&frame](const PointerRelay::Event& e) {
        // Positions are left out, so the cases check only kind, pointer and order.
        frame += (frame.empty() ? "" : " ") +
                 std::string(e.kind == Kind::Down ? "d"
                             : e.kind == Kind::Up ? "u"
                                                  : "m") +
                 std::to_string(e.pointerId);
    });
    for (const auto& events : frames) {
        // Runs before the frame's own pushes, so held events are written ahead of new ones: "u0
        // m0", not "m0 u0".
        r.nextFrame();
        for (const auto& e : events)
            r.push(e);
        out.push_back(frame);
        frame.clear();
    }
    return out;
}

PointerRelay::Event down(int id) {
    return {Kind::Down, id, {10, 10}};
}
PointerRelay::Event move(int id) {
    return {Kind::Move, id, {20, 10}};
}
PointerRelay::Event up(int id) {
    return {Kind::Up, id, {20, 10}};
}

TEST(PointerRelay, ATapWithinOneFrameIsPressedInOneAndLiftedInTheNext) {
    struct Case {
        const char* what;
        std::vector<std::vector<PointerRelay::Event>> frames;
        std::vector<std::string> delivered;
    };
    // A trailing empty frame gives a held lift a frame to come out in. In the double tap, frame
    // one delivers d0, frame two u0 d0, and the second lift waits again for frame three.
    const Case cases[] = {
        {"a held press passes at once", {{down(0)}, {}, {up(0)}}, {"d0", "", "u0"}},
        {"a tap in one frame", {{down(0), up(0)}, {}}, {"d0", "u0"}},
        {"a drag and lift in one frame keeps its order", {{down(0), move(0), up(0)}, {}}, {"d0 m0", "u0"}},
        {"a double tap in one frame takes three frames",
         {{down(0), up(0), down(0), up(0)}, {}, {}},
         {"d0", "u0 d0", "u0"}},
        {"a later event of a held pointer waits behind it", {{down(0), up(0)}, {move(0)}}, {"d0", "u0 m0"}},
        {"fingers are held back each on its own",
         {{down(1), down(2), up(1), move(2)}, {up(2)}},
         {"d1 d2 m2", "u1 u2"}},
        {"a lift of a press from an earlier frame is not held",
         {{down(3)}, {up(3), down(3), up(3)}, {}},
         {"d3", "u3 d3", "u3"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(relay(c.frames), c.delivered) << c.what;
}

} // namespace
