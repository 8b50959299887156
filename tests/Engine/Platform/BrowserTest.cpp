/*
 * Checks how Browser::open hands an address to xdg-open. The fixture swaps the spawner for one
 * that records each argument list, so the first tests judge what would be started without starting
 * anything; the last one puts the real spawner back and lets it run a script found through PATH.
 * The spawner and the headless flag are set through static calls, so SetUp and TearDown must stay
 * paired, or one test's choice would leak into the next.
 */
#include "Engine/Platform/Browser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "Engine/Core/Log.h"

using namespace engine;
using Argv = std::vector<std::string>;

namespace {

// Puts a recording spawner in place of the real one and a window run's flag, for one test.
class BrowserRun : public ::testing::Test {
protected:
    std::vector<Argv> started;
    void SetUp() override {
        // setSpawner returns the spawner it replaces, which TearDown puts back. The lambda holds
        // this fixture's address, so it must not stay installed once the fixture is gone.
        previous_ = Browser::setSpawner([this](const Argv& argv) {
            started.push_back(argv);
            return true;
        });
        Browser::setHeadless(false);
    }
    void TearDown() override {
        Browser::setSpawner(previous_);
        Browser::setHeadless(true);
    }

private:
    Browser::Spawner previous_;
};

TEST_F(BrowserRun, AnAddressWithShellCharactersIsOneArgumentOfXdgOpen) {
    const std::string url = "https://example.org/privacidad?a=1&b=$(rm -rf ~);echo `id` | cat > /tmp/x \"'*";
    EXPECT_TRUE(Browser::open(url));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (Argv{"xdg-open", url}));
}

TEST_F(BrowserRun, AddressesThatCouldReadAsSomethingElseAreRefused) {
    LogCapture log;
    for (const std::string& bad : {std::string(""), std::string("--help"), std::string("-x https://a.b"),
                                   std::string("https://a.b/\nrm"), std::string("https://a.b/\x7f")})
        EXPECT_FALSE(Browser::open(bad)) << bad;
    EXPECT_TRUE(started.empty());
    // Five bad addresses, five log lines: none is refused silently.
    EXPECT_EQ(log.count("browser: refused"), 5);
}

TEST_F(BrowserRun, HeadlessItOnlyLogsTheAddress) {
    Browser::setHeadless(true);
    LogCapture log;
    EXPECT_TRUE(Browser::open("https://example.org/privacidad"));
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(log.contains("would open https://example.org/privacidad", LogLevel::Info));
}

TEST_F(BrowserRun, TheRealSpawnerStartsXdgOpenFromThePathWithNoShellInBetween) {
    // A stand-in xdg-open first on the path writes down the arguments it was given.
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("browser-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path script = dir / "xdg-open";
    // The script writes args.tmp and then renames it, so the wait below cannot see a half-written
    // args. Its first line is the argument count.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
                             "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n";
    fs::permissions(script, fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    Browser::setSpawner({});

    const std::string url = "https://example.org/?q=a b;touch " + (dir / "pwned").string() + "&x=`id`";
    EXPECT_TRUE(Browser::open(url));
    // The script runs in its own process, so its result is polled for, at most 500 times 10 ms,
    // about five seconds.
    for (int i = 0; i < 500 && !fs::exists(dir / "args"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::setenv("PATH", oldPath.c_str(), 1);

    std::stringstream args;
    args << std::ifstream(dir / "args").rdbuf();
    // A count of 1 shows that the spaces and the semicolon split nothing.
    EXPECT_EQ(args.str(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    fs::remove_all(dir);
}

} // namespace
