#pragma once
// The script harness behind `bodyguard --headless --script FILE`: reads one command a line and
// drives the world through the same input queue and pointer routing a finger would use.
// Commands live in a table; each file of App/ that offers commands registers them with
// registerCommand() from a registration function that Harness's constructor calls.
#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
class GameObject;
} // namespace engine

namespace app::headless {

// A malformed command, an unknown object or a bad number: exit status 2.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A failed expect-...: exit status 1.
struct ExpectFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `text` with its control characters written as escapes (\n, \t, \r, \xNN), so an error line
// that quotes a script or a command line never hands the terminal its control sequences.
std::string printable(std::string_view text);

class Harness {
public:
    // One parsed line: the command word, then its arguments with quotes removed.
    struct Line {
        int number = 0;
        std::string command;
        std::vector<std::string> args;
        std::vector<bool> quoted; // per argument: was it written in double quotes
    };
    using Command = std::function<void(Harness&, const Line&)>;

    // The longest run a script or --seconds may ask for, about eleven and a half days: its frames
    // stay countable at every frame rate.
    static constexpr float kMaxSeconds = 1e6f;
    // A script line longer than this (an endless stream without line ends, say) is a script error.
    static constexpr std::size_t kMaxLineBytes = 1 << 20;

    Harness(engine::World& world, float frameTime, std::ostream& out);

    void registerCommand(std::string name, Command command);
    // Runs the script; returns the exit status (0, 1 for a failed expectation, 2 for a script
    // error), writing error lines to `err`.
    int run(std::istream& script, std::ostream& err);
    // Runs one line of text (used by run and by tests).
    void runLine(const std::string& text, int number);
    bool quitRequested() const { return quit_; }

    // Helpers for commands.
    engine::World& world() { return world_; }
    std::ostream& out() { return out_; }
    float frameTime() const { return frameTime_; }
    void stepFrames(int n);
    // The frames that `seconds` (0 to kMaxSeconds) take at `frameTime`.
    static int framesFor(float seconds, float frameTime);
    // The object named `name` (active ones first, then inactive), or a ScriptError.
    engine::GameObject& object(const std::string& name, const Line& line);
    static float number(const std::string& text, const Line& line);
    static int integer(const std::string& text, const Line& line);
    static void expectArgs(const Line& line, std::size_t min, std::size_t max);
    static Line parse(const std::string& text, int number);
    // "line N: ", the prefix of a command's error messages.
    static std::string at(const Line& line) { return "line " + std::to_string(line.number) + ": "; }
    void requestQuit() { quit_ = true; }

private:
    engine::World& world_;
    float frameTime_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
    bool quit_ = false;
};

// Registration functions, one per file of commands.
void registerCoreCommands(Harness& h);
void registerInputCommands(Harness& h);

} // namespace app::headless
