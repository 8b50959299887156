// The log: one line per call, plain or error, in the order written.
#include "CoreFixture.h"

namespace coretest {
namespace {
using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, WritesOneLinePerCallToStandardOutput) {
    ::testing::internal::CaptureStdout();
    Log::info("Partida cargada");
    Log::error("no scene has build index 9");
    Log::info("");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "log: Partida cargada\nerror: no scene has build index 9\nlog: \n");
}

TEST(Log, CapturesNestAndGiveTheLinesBack) {
    ::testing::internal::CaptureStdout();
    {
        LogCapture outer;
        Log::info("one");
        {
            LogCapture inner;
            Log::error("two");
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

} // namespace
} // namespace coretest
