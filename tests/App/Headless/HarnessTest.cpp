/*
 * Runs scripts through the headless harness and checks exit status, printed lines and error text.
 * A helper builds a fresh world of two scenes for each script: Menu holds a receiver for sent
 * operations and an inactive object, Nivel1 holds drawn objects whose boxes can be worked out by
 * hand. The long table covers failed expectations (status 1) and script errors (status 2); the
 * other tests cover when a load takes effect, what show prints and how a line is split.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "App/Headless/Harness.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace {

// Prints what it is sent, so a script shows which calls arrived.
class Receiver : public engine::Behaviour {
public:
    void ping() { engine::Log::info("Ping"); }
    void add(int n) { engine::Log::info("Add " + std::to_string(n)); }
    // A send finds an operation by the name given here, and the parameter type decides which
    // arguments fit: Add takes 3 and a quoted 4, but not 1.5 or a word.
    static void registerOperations(engine::Operations<Receiver>& ops) {
        ops.add("Ping", &Receiver::ping);
        ops.add("Add", &Receiver::add);
    }
};

struct RunResult {
    int status;
    std::string out, err;
};

RunResult runScript(const std::string& script) {
    engine::World world;
    world.registerScene("Menu", 0, [](engine::World& w) {
        w.createObject("Visible").addComponent<Receiver>();
        w.createObject("Hidden").setActive(false);
    });
    world.registerScene("Nivel1", 1, [](engine::World& w) {
        w.createObject("Floor");
        // A box with a ball on its lid, to be measured.
        engine::GameObject& box = w.createObject("Caja");
        box.transform().setPosition({1, 0.5f, -2});
        box.addComponent<engine::MeshRenderer>().size = {2, 1, 0.5f};
        engine::GameObject& ball = w.createObject("Bola", &box);
        ball.transform().setLocalPosition({0, 1, 0});
        auto& r = ball.addComponent<engine::MeshRenderer>();
        r.shape = engine::MeshShape::Sphere;
        r.size = {0.5f, 0.5f, 0.5f};
    });
    world.loadScene("Menu");
    std::ostringstream out, err;
    app::headless::Harness h(world, 1.f / 60.f, out);
    // Lets the load of Menu take effect, so the script's first line already finds its objects.
    h.stepFrames(1);
    std::istringstream in(script);
    int status = h.run(in, err);
    return {status, out.str(), err.str()};
}

// The rows with kMaxLineBytes pin the limit from both sides: a line of exactly 1048576 bytes is
// read and fails as an unknown command, while one byte more is refused for its length although it
// is all comment. Hidden has no Receiver, so sending to it fails on the operation, not on the
// name. The bad line after quit is not reached.
TEST(Harness, ExitStatusAndMessages) {
    struct Case {
        std::string script;
        int status;
        const char* err;
    } cases[] = {
        {"scene\nexpect-scene Menu\n", 0, ""},
        {"expect-active Hidden 0\nexpect-active Visible 1\n", 0, ""},
        {"expect-active Hidden 1\n", 1, "expect failed: line 1: Hidden active=0, expected 1"},
        {"frames 1\nexpect-scene Nivel1\n", 1, "expect failed: line 2:"},
        {"\n# a comment\nfly away\n", 2, "script error: line 3: unknown command fly"},
        {"frames x\n", 2, "script error: line 1: not a whole number: x"},
        {"wait -1\n", 2, "script error: line 1:"},
        {"load Nivel7\n", 2, "script error: line 1: no scene named Nivel7"},
        {"show Nobody\n", 2, "script error: line 1: no object named Nobody"},
        {"send Visible \"unterminated\n", 2, "unterminated quoted text"},
        {"expect-active Visible\n", 2, "takes 2 arguments"},
        {"quit\nfly away\n", 0, ""},
        {"send Visible Ping\nsend Visible Add 3\nsend Visible Add \"4\"\n", 0, ""},
        {"send Visible Fly\n", 2, "script error: line 1: Visible has no operation Fly"},
        {"send Hidden Ping\n", 2, "script error: line 1: Hidden has no operation Ping"},
        {"send Visible Add lots\n", 2, "script error: line 1: operation Add cannot take the argument"},
        {"send Visible Add 1.5\n", 2, "script error: line 1: operation Add cannot take the argument"},
        {"\"scene\"\n", 2, "script error: line 1: a command is a bare word, not quoted text"},
        {"wait 4e7\n", 2, "script error: line 1: wait takes a time from 0 to 1000000 seconds"},
        {"wait 1000000.1\n", 2, "script error: line 1: wait takes a time"},
        {std::string(app::headless::Harness::kMaxLineBytes, 'x') + "\n", 2,
         "script error: line 1: unknown command"},
        {"scene\n" + std::string(app::headless::Harness::kMaxLineBytes + 1, '#'), 2,
         "script error: line 2: longer than 1048576 bytes"},
        {"scene", 0, ""}, // a last line without its end
    };
    for (const auto& c : cases) {
        RunResult r = runScript(c.script);
        // Two of the scripts are over a megabyte long, so a failure message shows the first 60
        // characters.
        const std::string shown = c.script.substr(0, 60);
        EXPECT_EQ(r.status, c.status) << shown;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << shown << " gave: " << r.err;
    }
}

TEST(Harness, LoadTakesEffectAtTheNextFrame) {
    RunResult r = runScript("load Nivel1\nscene\nframes 1\nscene\nshow Floor\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "scene: Menu\nscene: Nivel1\nshow: Floor active=1\n");
}

// The box spans 0 to 2, 0 to 1 and -2.25 to -1.75. The ball's centre is the box's plus (0, 1, 0),
// that is (1, 1.5, -2), and its half size is 0.25, so its top is at 1.75. Caja's bounds join the
// two and reach up to 1.75 as well. Floor draws nothing and gets neither colour nor bounds.
TEST(Harness, ShowGivesTheWorldBoxOfWhatAnObjectAndItsChildrenDraw) {
    RunResult r = runScript("load Nivel1\nframes 1\nshow Caja\nshow Bola\nshow Floor\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "show: Caja active=1 color=1,1,1,1 bounds=0,0,-2.25,2,1.75,-1.75\n"
                     "show: Bola active=1 color=1,1,1,1 bounds=0.75,1.25,-2.25,1.25,1.75,-1.75\n"
                     "show: Floor active=1\n");
}

// A # within quotes belongs to the text, and an escaped quote does not end it; the # after the 3
// starts the comment.
TEST(Harness, ParseKeepsQuotedTextWhole) {
    auto line =
        app::headless::Harness::parse(R"(send Canvas Say "hola, \"amigo\"  #no comment" 3 # comment)", 7);
    EXPECT_EQ(line.command, "send");
    ASSERT_EQ(line.args.size(), 4u);
    EXPECT_EQ(line.args[2], "hola, \"amigo\"  #no comment");
    EXPECT_TRUE(line.quoted[2]);
    EXPECT_EQ(line.args[3], "3");
    EXPECT_FALSE(line.quoted[3]);
}

} // namespace
