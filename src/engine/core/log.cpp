#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/dispatcher.h"
#include "engine/core/error.h"

namespace pomari::log {
namespace {

constexpr std::string_view kLabels[] = {"error", "assert", "warning", "info", "exception"};

void CallHook(const LogEntry& entry) {
    // What a listener logs is not fed back to it.
    static bool calling = false;
    if (calling) return;
    calling = true;
    Guard([&] { Hook()(entry); });
    calling = false;
}

}  // namespace

void Write(LogEntry entry) {
    const std::string line = Format("[{}] {}\n{}", kLabels[static_cast<int>(entry.type)], entry.text, entry.stackTrace);
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (dispatcher::IsMainThread()) {
        CallHook(entry);
    } else {
        dispatcher::QueueOnMainThread([entry = std::move(entry)] { CallHook(entry); });
    }
}

void Write(LogType type, std::string text) {
    LogEntry entry{std::move(text), {}, type};
    if (entry.IsFault()) entry.stackTrace = StackTrace().ToString();
    Write(std::move(entry));
}

void CurrentException(std::string_view context) {
    LogEntry entry{"Unknown exception", {}, LogType::Exception};
    try {
        throw;
    } catch (const pomari::Error& error) {
        entry.text = error.what();
        entry.stackTrace = error.Trace();
    } catch (const std::exception& error) {
        entry.text = error.what();
        entry.stackTrace = StackTrace().ToString();
    } catch (...) {
        entry.stackTrace = StackTrace().ToString();
    }
    if (!context.empty()) entry.text = Format("{}: {}", context, entry.text);
    Write(std::move(entry));
}

Event<const LogEntry&>& Hook() {
    static auto* hook = new Event<const LogEntry&>;  // Never destroyed: static services may log as they go.
    return *hook;
}

}  // namespace pomari::log
