#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace Engine {

Logger& Logger::Default()
{
    static Logger logger;
    return logger;
}

void Logger::Log(std::string_view text) { Write(LogType::Message, text); }

void Logger::LogError(std::string_view text) { Write(LogType::Error, text); }

void Logger::LogException(const std::exception& error) { Write(LogType::Exception, error.what()); }

void Logger::LogException(std::string_view what) { Write(LogType::Exception, what); }

Logger::Sink Logger::SetSink(Sink newSink)
{
    Sink old = std::move(sink);
    sink = std::move(newSink);
    return old;
}

void Logger::Notice(std::string_view text, LogType type) { Emit(type, text); }

void Logger::Write(LogType type, std::string_view text)
{
    if (enabled) {
        Emit(type, text);
    }
}

void Logger::Emit(LogType type, std::string_view text)
{
    if (sink) {
        sink(LogEntry{type, std::string(text)});
        return;
    }
    // stdio rather than iostream: the web build stays much smaller without it.
    const char* prefix = type == LogType::Error ? "error: " : type == LogType::Exception ? "exception: " : "";
    std::string line;
    line.reserve(text.size() + 12);
    line.append(prefix).append(text).push_back('\n');
    std::fputs(line.c_str(), stderr);
}

LogCapture::LogCapture() : previousEnabled(Logger::Default().Enabled())
{
    previous = Logger::Default().SetSink([this](const LogEntry& entry) { entries.push_back(entry); });
}

LogCapture::~LogCapture()
{
    Logger::Default().SetSink(std::move(previous));
    Logger::Default().SetEnabled(previousEnabled);
}

std::vector<std::string> LogCapture::Texts(LogType type) const
{
    std::vector<std::string> texts;
    for (const auto& entry : entries) {
        if (entry.type == type) {
            texts.push_back(entry.text);
        }
    }
    return texts;
}

bool LogCapture::Contains(std::string_view fragment) const
{
    for (const auto& entry : entries) {
        if (entry.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace Engine
