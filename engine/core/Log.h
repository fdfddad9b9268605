#pragma once

#include "engine/core/Callback.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogType { Message, Error, Exception };

struct LogEntry {
    LogType type;
    std::string text;
};

// The engine's logger: messages, errors and exception entries, with one
// on/off switch for the whole run. Output goes to a sink (stderr by default,
// which is the browser console on the web). Callers that build long texts
// test Enabled() first so that nothing is built while logging is off.
class Logger {
public:
    using Sink = Callback<void(const LogEntry&)>;

    // The one default logger of the process.
    static Logger& Default();

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on) { enabled = on; }

    void Log(std::string_view text);
    void LogError(std::string_view text);
    void LogException(const std::exception& error);
    void LogException(std::string_view what);
    // What the person running the program must see whatever the switch:
    // why the game plays silently (a message), why it cannot run (an error).
    void Notice(std::string_view text, LogType type = LogType::Message);

    // Replaces the sink; an empty sink restores stderr. Returns the old one.
    Sink SetSink(Sink sink);

private:
    void Write(LogType type, std::string_view text);
    void Emit(LogType type, std::string_view text);

    bool enabled = true;
    Sink sink;
};

// Records what reaches the default logger while it exists (for tests); the
// previous sink and switch are restored on destruction.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    std::vector<std::string> Texts(LogType type) const;
    bool Contains(std::string_view fragment) const;
    void Clear() { entries.clear(); }

private:
    std::vector<LogEntry> entries;
    Logger::Sink previous;
    bool previousEnabled;
};

} // namespace Engine
