// The real executable on command lines that must fail as script errors (exit status 2).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

class CommandLineTest : public ::testing::Test {
protected:
    CommandLineTest() {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("bodyguard-cli-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir / "data");
    }
    ~CommandLineTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Runs bodyguard headless with `args`; returns the exit status, standard error in `err`.
    int run(const std::string& args, std::string& err) { return runOn(dir / "data", args, err); }
    int runOn(const fs::path& data, const std::string& args, std::string& err) {
        const std::string cmd = "timeout 60 " + std::string(BODYGUARD_BINARY) + " --headless --data-dir '" +
                                data.string() + "' " + args + " > /dev/null 2> '" + (dir / "err").string() +
                                "'";
        const int rc = std::system(cmd.c_str());
        std::ifstream in(dir / "err");
        std::ostringstream ss;
        ss << in.rdbuf();
        err = ss.str();
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    fs::path dir;
};

TEST_F(CommandLineTest, UnreadableScriptsAndRunsTooLongAreErrors) {
    fs::create_directory(dir / "folder");
    struct Case {
        std::string args;
        const char* err;
    } cases[] = {
        {"--seconds 4e7", "--seconds needs a number from 0 to 1000000"},
        {"--script '" + (dir / "folder").string() + "'", "script error: line 1: the script cannot be read"},
        {"--script /dev/zero", "script error: line 1: longer than 1048576 bytes"},
        {"--script '" + (dir / "absent").string() + "'", "cannot read script"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(run(c.args, err), 2) << c.args << "\n" << err;
        EXPECT_NE(err.find(c.err), std::string::npos) << c.args << " gave: " << err;
    }
}

TEST_F(CommandLineTest, ValuesTheGameCannotUseAreRefused) {
    std::ofstream(dir / "plain") << "x";
    std::ofstream(dir / "escape.script") << "frames 1\n\x1b[2J\x1b]0;owned\x07\n";
    struct Case {
        std::string args;
        const char* err;
    } cases[] = {
        {"--screen 20000x720", "--screen needs WIDTHxHEIGHT, each from 1 to 16384"},
        {"--safe-area 0,0,1e38,1e38", "--safe-area must lie within the screen (0,0,1280,720)"},
        {"--script '" + (dir / "escape.script").string() + "'",
         "script error: line 2: unknown command \\x1b[2J\\x1b]0;owned\\x07"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(run(c.args, err), 2) << c.args << "\n" << err;
        EXPECT_NE(err.find(c.err), std::string::npos) << c.args << " gave: " << err;
        EXPECT_EQ(err.find('\x1b'), std::string::npos) << "a control character reached the terminal";
    }
    std::string err;
    EXPECT_EQ(runOn(dir / "plain", "--seconds 0", err), 2);
    EXPECT_NE(err.find("the data folder " + (dir / "plain").string() + " is a file, not a folder"),
              std::string::npos)
        << err;
}

// One game on a data folder at a time: a second one started on it says so and exits; once the
// first has ended (however it ended) the folder is free again.
TEST_F(CommandLineTest, ASecondGameOnTheSameDataFolderExits) {
    const fs::path data = dir / "data";
    // The first game waits on a script from a pipe that nothing writes to.
    const std::string first = std::string(BODYGUARD_BINARY) + " --headless --data-dir '" + data.string() +
                              "' --script - > /dev/null 2>&1";
    FILE* holder = ::popen(first.c_str(), "w");
    ASSERT_NE(holder, nullptr);
    // It holds the folder once it has taken the lock.
    bool held = false;
    for (int i = 0; i < 600 && !held; ++i) {
        const int fd = ::open((data / "bodyguard.lock").c_str(), O_RDONLY | O_CLOEXEC);
        held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        if (fd >= 0) ::close(fd);
        if (!held) ::usleep(10000);
    }
    ASSERT_TRUE(held);
    std::string err;
    EXPECT_EQ(run("--seconds 0", err), 2);
    EXPECT_NE(err.find("another copy of the game is using the data folder " + data.string()),
              std::string::npos)
        << err;
    std::fputs("quit\n", holder);
    EXPECT_EQ(WEXITSTATUS(::pclose(holder)), 0);
    EXPECT_EQ(run("--seconds 0", err), 0) << err;
}

} // namespace
