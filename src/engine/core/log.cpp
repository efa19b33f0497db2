#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <ranges>
#include <set>

#include "engine/core/dispatcher.h"
#include "engine/core/error.h"

namespace pomari::log {
namespace {

constexpr std::string_view kLabels[] = {"error", "assert", "warning", "info", "exception"};

constexpr std::string_view kBlank = "***";

std::mutex secretsMutex;

std::set<std::string>& Secrets() {
    static auto* secrets = new std::set<std::string>;  // Never destroyed, like the hook.
    return *secrets;
}

void BlankSecrets(std::string& text) {
    const std::lock_guard lock(secretsMutex);
    // Backwards, so that a secret goes before one that is only its beginning.
    for (const std::string& secret : std::views::reverse(Secrets())) {
        for (size_t at = 0; (at = text.find(secret, at)) != std::string::npos; at += kBlank.size()) {
            text.replace(at, secret.size(), kBlank);
        }
    }
}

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
    BlankSecrets(entry.text);
    BlankSecrets(entry.stackTrace);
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

void Conceal(const std::string& secret) {
    const std::lock_guard lock(secretsMutex);
    if (!secret.empty()) Secrets().insert(secret);
}

Event<const LogEntry&>& Hook() {
    static auto* hook = new Event<const LogEntry&>;  // Never destroyed: static services may log as they go.
    return *hook;
}

}  // namespace pomari::log
