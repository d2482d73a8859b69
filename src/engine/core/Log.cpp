/*
 * Sends each log line to the live captures, then to the console and an optional file if its level
 * is high enough. One LogState, built on first use, holds the loggers and settings that the static
 * functions share. It has no lock and the sinks are spdlog's single-threaded kind, so calls must
 * come from one thread at a time.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace Engine {
namespace {

struct LogState {
    LogLevel minimum = LogLevel::Info;
    bool console = true;
    std::shared_ptr<spdlog::logger> consoleLogger;
    std::shared_ptr<spdlog::logger> fileLogger;
    std::vector<LogCapture*> captures;

    LogState() {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
        consoleLogger = std::make_shared<spdlog::logger>("reef", sink);
        consoleLogger->set_pattern("[%l] %v");
        // spdlog's default threshold is info, which would drop Debug lines a second time; trace
        // leaves the filtering to Write.
        consoleLogger->set_level(spdlog::level::trace);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // Copies the text, since the view may point at a temporary string made by the formatting
    // overloads.
    for (LogCapture* c : s.captures) c->lines.push_back({level, std::string(message)});
    // Relies on the enumerators being declared in rising severity.
    if (level < s.minimum) return;
    // Passed as an argument, so braces in the message are not parsed as a format.
    if (s.console) s.consoleLogger->log(ToSpd(level), "{}", message);
    if (s.fileLogger) s.fileLogger->log(ToSpd(level), "{}", message);
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }
LogLevel Log::MinimumLevel() { return State().minimum; }
void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    if (s.fileLogger) s.fileLogger->flush();
    // The old file is let go first, so a failed open leaves file logging off and the error below
    // goes to the other outputs.
    s.fileLogger.reset();
    if (path.empty()) return true;
    try {
        // False means append: earlier content of the file is kept.
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(path, false);
        s.fileLogger = std::make_shared<spdlog::logger>("reef-file", sink);
        s.fileLogger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        s.fileLogger->set_level(spdlog::level::trace);
        // Warnings and errors are flushed at once; lower levels may wait in the buffer.
        s.fileLogger->flush_on(spdlog::level::warn);
        return true;
    } catch (const spdlog::spdlog_ex& e) {
        Error("Cannot open log file {}: {}", path, e.what());
        return false;
    }
}

LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& v = State().captures;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// Compares whole lines: "Loaded" does not match a captured "Loaded 3 files", though ContainsPrefix
// does.
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::ContainsPrefix(std::string_view prefix) const {
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text.starts_with(prefix); });
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; }));
}

int LogCapture::CountAtLevel(LogLevel level) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace Engine
