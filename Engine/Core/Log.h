#pragma once
// The engine's log: plain lines and error lines, one per call, in the order written.
// The headless driver prints them as "log: TEXT" and "error: TEXT"; tests capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
