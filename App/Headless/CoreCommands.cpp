// The script commands that need only the engine core.
#include <charconv>
#include <cmath>
#include <ostream>

#include "App/Headless/Harness.h"
#include "App/Headless/InputCommands.h"
#include "App/Options.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Screen.h"

namespace app::headless {
namespace {

constexpr auto at = &Harness::at;

// An unquoted argument that reads as a whole number or a number is passed as one; anything
// else, and anything quoted, as text.
engine::OpArg argumentOf(const Harness::Line& line, std::size_t index) {
    const std::string& text = line.args[index];
    // Quotes decide the type: 5 is sent as a whole number, "5" as text.
    if (line.quoted[index]) return text;
    int i = 0;
    // The whole text must be used up, so 5.0 stops at the point and goes on to the float test, as
    // does 99999999999, which overflows int.
    if (auto r = std::from_chars(text.data(), text.data() + text.size(), i);
        r.ec == std::errc{} && r.ptr == text.data() + text.size())
        return i;
    float f = 0;
    // inf and nan parse as floats, but isfinite turns them away and they are passed as text.
    if (auto r = std::from_chars(text.data(), text.data() + text.size(), f);
        r.ec == std::errc{} && r.ptr == text.data() + text.size() && std::isfinite(f))
        return f;
    return text;
}

// An operation that no component of the object has, or an argument that one of those that have it
// cannot take, is a fault of the script rather than a message that goes astray.
void checkOperation(const engine::GameObject& o, const Harness::Line& line, const engine::OpArg& arg) {
    const std::string& name = line.args[1];
    bool found = false;
    // The loop goes on after a match, since several components may share the operation and each
    // must accept the argument. The send command calls this before sendMessage, so a refused
    // argument reaches none of them.
    for (const auto& c : o.components()) {
        const engine::OperationTable::Entry* e = c->operations().find(name);
        if (!e) continue;
        found = true;
        // The converted value is dropped; send passes on the argument it was given.
        engine::OpArg converted;
        if (!engine::convertArg(arg, e->kind, converted))
            throw ScriptError(at(line) + "operation " + name + " cannot take the argument " +
                              engine::describe(arg));
    }
    if (!found) throw ScriptError(at(line) + line.args[0] + " has no operation " + name);
}

} // namespace

// Fills the harness's table with functions that capture nothing: they get the harness and the
// parsed line at each call. They check their arguments before they change or step the world.
void registerCoreCommands(Harness& h) {
    h.registerCommand("wait", [](Harness& hs, const Harness::Line& line) {
        Harness::expectArgs(line, 1, 1);
        float s = Harness::number(line.args[0], line);
        // The upper limit keeps the frame count one that an int can hold; NaN cannot get this far,
        // as number() refuses it.
        if (s < 0 || s > Harness::kMaxSeconds)
            throw ScriptError(at(line) + "wait takes a time from 0 to " +
                              std::to_string(static_cast<int>(Harness::kMaxSeconds)) + " seconds");
        // At 60 frames a second, wait 0.5 steps 30 frames and wait 0.51 steps 31, since part of a
        // frame counts as a whole one.
        hs.stepFrames(Harness::framesFor(s, hs.frameTime()));
    });
    h.registerCommand("frames", [](Harness& hs, const Harness::Line& line) {
        Harness::expectArgs(line, 1, 1);
        int n = Harness::integer(line.args[0], line);
        if (n < 0) throw ScriptError(at(line) + "frames takes a count of 0 or more");
        hs.stepFrames(n);
    });
    h.registerCommand("load", [](Harness& hs, const Harness::Line& line) {
        Harness::expectArgs(line, 1, 1);
        if (!hs.world().hasScene(line.args[0]))
            throw ScriptError(at(line) + "no scene named " + line.args[0]);
        // No frame is stepped here and the scene loads in the next one, so a script needs a
        // command that steps before expect-scene can see it.
        hs.world().loadScene(line.args[0]);
    });
    h.registerCommand("scene", [](Harness& hs, const Harness::Line& line) {
        Harness::expectArgs(line, 0, 0);
        hs.out() << "scene: " << hs.world().activeScene().name << "\n";
        // Flushed at once, so a program reading the output through a pipe gets the answer before
        // the next line runs.
        hs.out().flush();
    });
    h.registerCommand("send", [](Harness& hs, const Harness::Line& line) {
        Harness::expectArgs(line, 2, 3);
        engine::GameObject& o = hs.object(line.args[0], line);
        // Without a third argument, a default-made OpArg is checked and sent.
        engine::OpArg arg = line.args.size() == 3 ? argumentOf(line, 2) : engine::OpArg{};
        checkOperation(o, line, arg);
        o.sendMessage(line.args[1], arg);
    });
    h.registerCommand("show", [](Harness& hs, const Harness::Line& line) {
        Harness::expectArgs(line, 1, 1);
        // Inactive objects are found too, so show can print active=0.
        engine::GameObject& o = hs.object(line.args[0], line);
        hs.out() << "show: " << line.args[0] << " active=" << (o.activeInHierarchy() ? 1 : 0) << describeUi(o)
                 << describeBounds(o) << "\n";
        hs.out().flush();
    });
    h.registerCommand("expect-scene", [](Harness& hs, const Harness::Line& line) {
        Harness::expectArgs(line, 1, 1);
        const std::string& now = hs.world().activeScene().name;
        // A mismatch is an ExpectFailed, which run() turns into status 1, apart from the 2 for a
        // faulty script.
        if (now != line.args[0]) throw ExpectFailed("scene is " + now + ", expected " + line.args[0]);
    });
    h.registerCommand("expect-active", [](Harness& hs, const Harness::Line& line) {
        Harness::expectArgs(line, 2, 2);
        int want = Harness::integer(line.args[1], line);
        if (want != 0 && want != 1) throw ScriptError(at(line) + "expect-active takes 0 or 1");
        engine::GameObject& o = hs.object(line.args[0], line);
        int is = o.activeInHierarchy() ? 1 : 0;
        if (is != want)
            throw ExpectFailed(line.args[0] + " active=" + std::to_string(is) + ", expected " +
                               std::to_string(want));
    });
    // The platform's safe area changes as when the device turns; the canvases follow at their next
    // check.
    h.registerCommand("safe-area", [](Harness&, const Harness::Line& line) {
        Harness::expectArgs(line, 1, 1);
        engine::Rect area;
        if (!parseRect(line.args[0], area)) throw ScriptError(at(line) + "safe-area needs X,Y,W,H");
        engine::Screen::setSafeArea(area);
    });
    h.registerCommand("quit", [](Harness& hs, const Harness::Line& line) {
        Harness::expectArgs(line, 0, 0);
        // This only sets a flag: run() sees it before reading another line and returns 0.
        hs.requestQuit();
    });
}

} // namespace app::headless
