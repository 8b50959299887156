/*
 * Carries each line through write() to a single replaceable sink, which prints to standard output
 * until another is set. LogOnce filters ahead of that path. LogCapture installs itself as the
 * sink, so lines written while it is in place land in its list and are not passed on.
 */
#include "Engine/Core/Log.h"

#include <cstdio>

namespace engine {
namespace {
void printLine(const LogLine& line) {
    std::FILE* out = stdout;
    std::fprintf(out, "%s: %s\n", line.level == LogLevel::Error ? "error" : "log", line.text.c_str());
    std::fflush(out);
}
Log::Sink& sink() {
    // Built on first use, so logging works even from the constructors of other static objects.
    static Log::Sink s = printLine;
    return s;
}
} // namespace

void Log::info(std::string_view text) {
    write(LogLevel::Info, text);
}
void Log::error(std::string_view text) {
    write(LogLevel::Error, text);
}

void Log::write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    // An empty sink silently drops the line.
    if (sink()) sink()(line);
}

Log::Sink Log::setSink(Sink s) {
    Sink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

void LogOnce::say(LogLevel level, std::string_view text) {
    if (said_) return;
    // Set before writing, so a sink that calls back into the same holder cannot repeat the line.
    said_ = true;
    Log::write(level, text);
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the capture must stay at its address. Nested captures have to end
    // in reverse order, since each puts back the sink it found.
    previous_ = Log::setSink([this](const LogLine& l) { lines_.push_back(l); });
}
LogCapture::~LogCapture() {
    Log::setSink(std::move(previous_));
}

bool LogCapture::contains(std::string_view fragment, LogLevel level) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}
bool LogCapture::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}
int LogCapture::count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

} // namespace engine
