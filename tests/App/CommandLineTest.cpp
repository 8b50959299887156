// The real executable on command lines that must fail as script errors (exit status 2).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>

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
    int run(const std::string& args, std::string& err) {
        const std::string cmd = "timeout 60 " + std::string(BODYGUARD_BINARY) + " --headless --data-dir '" +
                                (dir / "data").string() + "' " + args + " > /dev/null 2> '" +
                                (dir / "err").string() + "'";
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

} // namespace
