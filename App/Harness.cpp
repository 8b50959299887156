/*
 * Reads a script line by line and turns each line into a call on a table of named commands. run()
 * feeds lines to runLine(), which has parse() split the text and then looks up the command word.
 * The command gets the harness itself, with helpers that check arguments, find objects and step
 * the world. Script faults travel as exceptions up to run(), which ends the script at the first
 * one with status 1 or 2. quit_ stops both the frame loop and the reading of lines.
 */
#include "App/Harness.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "Engine/Core/World.h"

namespace app {

// The members are already built when the body runs, so the registration functions can fill
// commands_ through *this.
Harness::Harness(engine::World& world, float frameTime, std::ostream& out)
    : world_(world), frameTime_(frameTime), out_(out) {
    registerCoreCommands(*this);
    registerInputCommands(*this);
}

// A name registered again replaces the earlier command.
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
        // A # starts a comment only where a word would begin: a#b is one word.
        if (c == '#') break;
        std::string word;
        bool quoted = false;
        if (c == '"') {
            quoted = true;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char d = text[i++];
                // Inside quotes a backslash escapes only a quote or another backslash. Elsewhere
                // it stays as text, so "a\n" keeps all three characters.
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
        if (line.command.empty() && !quoted) {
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
    // from_chars stops at the first character it cannot use, so 1.5x is caught by the pointer
    // test; inf and nan do parse and are caught by isfinite.
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size() || !std::isfinite(v))
        throw ScriptError(at(line) + "not a number: " + text);
    return v;
}

int Harness::integer(const std::string& text, const Line& line) {
    int v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // 1.5 stops at the point and 99999999999 overflows int, so both are refused rather than cut
    // short.
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size())
        throw ScriptError(at(line) + "not a whole number: " + text);
    return v;
}

engine::GameObject& Harness::object(const std::string& name, const Line& line) {
    if (engine::GameObject* o = world_.findIncludingInactive(name)) return *o;
    throw ScriptError(at(line) + "no object named " + name);
}

void Harness::stepFrames(int n) {
    // quit_ is tested before each frame; a count of 0 or less steps nothing.
    for (int i = 0; i < n && !quit_; ++i)
        world_.stepFrame(frameTime_);
}

void Harness::runLine(const std::string& text, int number) {
    Line line = parse(text, number);
    if (line.command.empty()) return;
    auto it = commands_.find(line.command);
    if (it == commands_.end())
        throw ScriptError("line " + std::to_string(number) + ": unknown command " + line.command);
    it->second(*this, line);
}

int Harness::run(std::istream& script, std::ostream& err) {
    std::string text;
    int number = 0;
    while (!quit_ && std::getline(script, text)) {
        ++number;
        try {
            runLine(text, number);
        } catch (const ExpectFailed& e) {
            // Flushing first keeps the commands' output ahead of the error when both streams go to
            // the same place.
            out_.flush();
            err << "expect failed: line " << number << ": " << e.what() << "\n";
            return 1;
        } catch (const ScriptError& e) {
            out_.flush();
            std::string what = e.what();
            // Errors raised with their own "line N: " prefix keep it once.
            std::string prefix = "line " + std::to_string(number) + ": ";
            if (what.rfind(prefix, 0) == 0) what = what.substr(prefix.size());
            err << "script error: line " << number << ": " << what << "\n";
            return 2;
        }
    }
    return 0;
}

} // namespace app
