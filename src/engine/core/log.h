#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/format.h"

namespace pomari {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    std::string text;
    std::string stackTrace;
    LogType type;

    bool IsFault() const { return type != LogType::Warning && type != LogType::Log; }
};

/// The log: written to standard error from any thread, and heard on the main thread through the hook.
namespace log {

/// What an entry's text keeps of a longer one, such as a server's reply: as much as a person reads in a log.
constexpr size_t kMaxTextBytes = 2000;

/// Blanks the secrets out, and cuts a text longer than `kMaxTextBytes`, saying how long it was.
void Write(LogEntry entry);
/// Writes an entry; a fault gets the caller's stack trace.
void Write(LogType type, std::string text);

template <class... Args>
void Info(FormatText<Args...> text, Args&&... args) {
    Write(LogType::Log, Format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(FormatText<Args...> text, Args&&... args) {
    Write(LogType::Warning, Format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Error(FormatText<Args...> text, Args&&... args) {
    Write(LogType::Error, Format(text, std::forward<Args>(args)...));
}

/// Logs the exception that is being handled. With a `context`, the text is "context: what went wrong".
void CurrentException(std::string_view context = {});

/// From now on the secret is blanked out of every entry, before it is written or heard.
void Conceal(const std::string& secret);

Event<const LogEntry&>& Hook();

}  // namespace log

/// The error boundary: runs `work`, logs whatever it throws, and tells whether it ran to its end.
template <class Work>
bool Guard(Work&& work, std::string_view context = {}) {
    try {
        work();
        return true;
    } catch (...) {
        log::CurrentException(context);
        return false;
    }
}

}  // namespace pomari
