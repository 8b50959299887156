/*
 * Runs short scripts through app::Harness and checks what a caller gets back: the exit status, the
 * output stream and the error stream. Each script gets its own two-scene world, built and torn
 * down by one helper, so no script sees what another left behind. One test skips the world and
 * feeds a single line straight to the parser.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "App/Harness.h"
#include "Engine/Core/World.h"

namespace {

struct RunResult {
    int status;
    std::string out, err;
};

RunResult runScript(const std::string& script) {
    engine::World world;
    world.registerScene("Menu", 0, [](engine::World& w) {
        w.createObject("Visible");
        w.createObject("Hidden").setActive(false);
    });
    world.registerScene("Nivel1", 1, [](engine::World& w) { w.createObject("Floor"); });
    world.loadScene("Menu");
    std::ostringstream out, err;
    app::Harness h(world, 1.f / 60.f, out);
    h.stepFrames(1);
    std::istringstream in(script);
    int status = h.run(in, err);
    return {status, out.str(), err.str()};
}

TEST(Harness, ExitStatusAndMessages) {
    struct Case {
        const char* script;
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
    };
    // An empty expected text is found in any string, so the rows with status 0 check the status
    // alone.
    for (const auto& c : cases) {
        RunResult r = runScript(c.script);
        EXPECT_EQ(r.status, c.status) << c.script;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.script << " gave: " << r.err;
    }
}

TEST(Harness, LoadTakesEffectAtTheNextFrame) {
    RunResult r = runScript("load Nivel1\nscene\nframes 1\nscene\nshow Floor\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "scene: Menu\nscene: Nivel1\nshow: Floor active=1\n");
}

// The # inside the quotes is text and the one outside starts a comment, which leaves four
// arguments: Canvas, Say, the quoted text and 3.
TEST(Harness, ParseKeepsQuotedTextWhole) {
    auto line = app::Harness::parse(R"(send Canvas Say "hola, \"amigo\"  #no comment" 3 # comment)", 7);
    EXPECT_EQ(line.command, "send");
    ASSERT_EQ(line.args.size(), 4u);
    EXPECT_EQ(line.args[2], "hola, \"amigo\"  #no comment");
    EXPECT_TRUE(line.quoted[2]);
    EXPECT_EQ(line.args[3], "3");
    EXPECT_FALSE(line.quoted[3]);
}

} // namespace
