#pragma once
// The engine's log: plain lines and error lines, one per call, in the order written.
// The headless driver prints them as "log: TEXT" and "error: TEXT"; tests capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Ref.h"

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;
    static void info(std::string_view text);
    static void error(std::string_view text);
    // Replaces where lines go (stdout by default); returns the previous sink.
    static Sink setSink(Sink sink);
    static void write(LogLevel level, std::string_view text);
};

// A line said once, for a fault met on every frame or every step: the first call writes it, the
// later ones stay quiet. Each holder says its line once; a holder shared by many components (a
// static) says it once for all of them.
class LogOnce {
public:
    void info(std::string_view text) { say(LogLevel::Info, text); }
    void error(std::string_view text) { say(LogLevel::Error, text); }
    bool said() const { return said_; }

private:
    void say(LogLevel level, std::string_view text);
    bool said_ = false;
};

// A line said once per life of a scope object (a scene's manager stands for its scene): said
// again when the scope is another object, or none.
template <class Scope>
class LogOncePer {
public:
    void error(std::string_view text, Scope* scope) {
        if (scope && saidFor_ == scope) return;
        saidFor_ = scope;
        Log::error(text);
    }

private:
    Ref<Scope> saidFor_;
};

// Collects every line written while it lives, then restores the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view fragment, LogLevel level) const;
    bool contains(std::string_view fragment) const;
    int count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    Log::Sink previous_;
};

} // namespace engine
