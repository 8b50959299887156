/*
 * Runs a script against the world: lines of bounded length are taken from the stream's buffer,
 * split into words and handed to the command registered under the first word. Commands step the
 * world through stepFrames() and report script faults by throwing. run() catches these, writes one
 * escaped error line and ends the script. quit_ is shared by run() and stepFrames(), so one
 * request ends both loops. The checking helpers take the parsed line because its number goes into
 * their errors.
 */
#include "App/Headless/Harness.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "Engine/Core/World.h"

namespace app::headless {

std::string printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, a byte above 0x7F would be negative and pass for a control
        // character. As unsigned it is copied unchanged, which keeps UTF-8 text whole.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (u < 0x20 || u == 0x7F)
            out += {'\\', 'x', kHex[u >> 4], kHex[u & 0xF]};
        else
            out += c;
    }
    return out;
}

Harness::Harness(engine::World& world, float frameTime, std::ostream& out)
    : world_(world), frameTime_(frameTime), out_(out) {
    registerCoreCommands(*this);
    registerInputCommands(*this);
}

void Harness::registerCommand(std::string name, Command command) {
    commands_[std::move(name)] = std::move(command);
}

Harness::Line Harness::parse(const std::string& text, int number) {
    Line line;
    line.number = number;
    std::vector<std::string> words;
    std::size_t i = 0;
    auto fail = [&](const std::string& why) {
        throw ScriptError("line " + std::to_string(number) + ": " + why);
    };
    while (i < text.size()) {
        char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        std::string word;
        bool quoted = false;
        if (c == '"') {
            quoted = true;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char d = text[i++];
                if (d == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) {
                    word += text[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    word += d;
                }
            }
            if (!closed) fail("unterminated quoted text");
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r')
                word += text[i++];
        }
        // The first word has to be the command. After it, even an empty "" counts as an argument.
        if (line.command.empty() && line.args.empty()) {
            if (quoted) fail("a command is a bare word, not quoted text");
            line.command = word;
        } else {
            line.args.push_back(word);
            line.quoted.push_back(quoted);
        }
    }
    return line;
}

void Harness::expectArgs(const Line& line, std::size_t min, std::size_t max) {
    if (line.args.size() < min || line.args.size() > max) {
        std::string want =
            min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max);
        throw ScriptError(at(line) + line.command + " takes " + want + " argument" + (max == 1 ? "" : "s"));
    }
}

float Harness::number(const std::string& text, const Line& line) {
    float v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // Text with something left over, such as 2s, is refused, and so are inf and nan, so commands
    // can compare and cast the value without testing for them.
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size() || !std::isfinite(v))
        throw ScriptError(at(line) + "not a number: " + text);
    return v;
}

int Harness::integer(const std::string& text, const Line& line) {
    int v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars takes a minus sign but no plus, so -3 is accepted here and +3 is not.
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size())
        throw ScriptError(at(line) + "not a whole number: " + text);
    return v;
}

engine::GameObject& Harness::object(const std::string& name, const Line& line) {
    if (engine::GameObject* o = world_.findIncludingInactive(name)) return *o;
    throw ScriptError(at(line) + "no object named " + name);
}

int Harness::framesFor(float seconds, float frameTime) {
    // The 1e-4 absorbs float rounding: 1 second at 1/50, stored a little below 0.02, comes to
    // about 50.000001 frames, which would round up to 51 without it and gives 50 with it. Larger
    // parts of a frame still count as a whole frame.
    return static_cast<int>(std::ceil(static_cast<double>(seconds) / frameTime - 1e-4));
}

void Harness::stepFrames(int n) {
    for (int i = 0; i < n && !quit_; ++i)
        world_.stepFrame(frameTime_);
}

void Harness::runLine(const std::string& text, int number) {
    Line line = parse(text, number);
    // Blank lines and lines with only a comment end here.
    if (line.command.empty()) return;
    auto it = commands_.find(line.command);
    if (it == commands_.end())
        throw ScriptError("line " + std::to_string(number) + ": unknown command " + line.command);
    it->second(*this, line);
}

namespace {
enum class Read { Line, End, TooLong, Failed };

// One line without its end; lines are bounded, so an endless stream cannot fill the memory.
Read readLine(std::istream& in, std::string& text) {
    text.clear();
    // Going through the buffer lets the length be checked byte by byte and lets a read error reach
    // the catch below, where the stream's own functions would turn it into a state bit.
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        int c = std::char_traits<char>::eof();
        try {
            c = buf->sbumpc(); // a file buffer throws when a read fails (on a folder, say)
        } catch (const std::exception&) {
            return Read::Failed;
        }
        // A last line without a line end still counts; the call after it reports End.
        if (c == std::char_traits<char>::eof()) return text.empty() ? Read::End : Read::Line;
        if (c == '\n') return Read::Line;
        // Tested after the line end, so a line of exactly 1048576 bytes passes and one byte more
        // does not.
        if (text.size() == Harness::kMaxLineBytes) return Read::TooLong;
        text += static_cast<char>(c);
    }
}
} // namespace

int Harness::run(std::istream& script, std::ostream& err) {
    std::string text;
    int number = 0;
    auto scriptError = [&](const std::string& what) {
        out_.flush();
        err << "script error: line " << number << ": " << printable(what) << "\n";
        return 2;
    };
    while (!quit_) {
        const Read r = readLine(script, text);
        if (r == Read::End) break;
        ++number;
        // The rest of the long line is still unread, so the script ends here instead of taking
        // that rest for a new line.
        if (r == Read::TooLong) return scriptError("longer than " + std::to_string(kMaxLineBytes) + " bytes");
        if (r == Read::Failed) return scriptError("the script cannot be read");
        try {
            runLine(text, number);
        } catch (const ExpectFailed& e) {
            out_.flush();
            err << "expect failed: line " << number << ": " << printable(e.what()) << "\n";
            return 1;
        } catch (const ScriptError& e) {
            std::string what = e.what();
            // Errors raised with their own "line N: " prefix keep it once.
            std::string prefix = "line " + std::to_string(number) + ": ";
            if (what.rfind(prefix, 0) == 0) what = what.substr(prefix.size());
            return scriptError(what);
        }
    }
    return 0;
}

} // namespace app::headless
