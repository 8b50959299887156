// The log: one line per call, plain or error, in the order written; lines said once.
#include "CoreFixture.h"

namespace coretest {
namespace {
using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

// An info line is written with "log: " before it and an error line with "error: ". An empty text
// still makes a line, so the third call gives "log: " and a line break.
TEST(Log, WritesOneLinePerCallToStandardOutput) {
    ::testing::internal::CaptureStdout();
    Log::info("Partida cargada");
    Log::error("no scene has build index 9");
    Log::info("");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "log: Partida cargada\nerror: no scene has build index 9\nlog: \n");
}

// The innermost open capture takes the lines: "two" goes to inner alone, so outer holds two lines,
// not three. With both captures gone, writing to standard output resumes, and "four" is all that
// arrives there.
TEST(Log, CapturesNestAndGiveTheLinesBack) {
    ::testing::internal::CaptureStdout();
    {
        LogCapture outer;
        Log::info("one");
        {
            LogCapture inner;
            Log::error("two");
            // A part of the text is enough for a match, but the level must be the same.
            EXPECT_TRUE(inner.contains("tw", LogLevel::Error));
            EXPECT_FALSE(inner.contains("tw", LogLevel::Info));
            EXPECT_EQ(inner.count("two"), 1);
        }
        Log::info("three");
        ASSERT_EQ(outer.lines().size(), 2u);
        EXPECT_EQ(outer.lines()[0].text, "one");
        EXPECT_EQ(outer.lines()[1].text, "three");
        EXPECT_EQ(outer.lines()[1].level, LogLevel::Info);
    }
    Log::info("four");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "log: four\n");
}

// Each LogOnce remembers for itself, so three rounds with two of them leave two lines, in the
// order of their first calls.
TEST(Log, ALineSaidOnceIsWrittenAtTheFirstCallOnlyAndKeepsItsLevel) {
    LogCapture log;
    engine::LogOnce missing, hint;
    for (int i = 0; i < 3; ++i) {
        missing.error("no shootPoint");
        hint.info("no weapon set");
    }
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.lines()[1].level, LogLevel::Info);
    EXPECT_TRUE(missing.said());
}

TEST_F(CoreTest, ALineSaidOncePerScopeComesAgainWithAnotherScopeOrNone) {
    LogCapture log;
    engine::LogOncePer<engine::GameObject> perScene;
    engine::GameObject& first = world.createObject("first");
    perScene.error("no Clientes", &first);
    perScene.error("no Clientes", &first);
    EXPECT_EQ(log.count("no Clientes"), 1);

    // The scope gone, even another object in its place is a new scope.
    world.destroy(first);
    // Destruction is completed by this frame step, after which the reference first must not be
    // used.
    stepFrame();
    engine::GameObject& second = world.createObject("second");
    perScene.error("no Clientes", &second);
    perScene.error("no Clientes", &second);
    EXPECT_EQ(log.count("no Clientes"), 2);

    // Without a scope nothing is remembered: both calls write, and the count goes from 2 to 4.
    perScene.error("no Clientes", nullptr);
    perScene.error("no Clientes", nullptr);
    EXPECT_EQ(log.count("no Clientes"), 4);
}

} // namespace
} // namespace coretest
