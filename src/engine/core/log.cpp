#include "engine/core/log.h"

#include <algorithm>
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

/// The first `bytes` of the text, or fewer, so as not to end in the middle of a character.
std::string_view Utf8Prefix(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

std::mutex secretsMutex;

std::set<std::string>& Secrets() {
    static auto* secrets = new std::set<std::string>;  // Never destroyed, like the hook.
    return *secrets;
}

/// In one pass over the text for each secret, so that a text of many copies takes no longer than any other.
void BlankSecrets(std::string& text) {
    const std::lock_guard lock(secretsMutex);
    // Backwards, so that a secret goes before one that is only its beginning.
    for (const std::string& secret : std::views::reverse(Secrets())) {
        size_t at = text.find(secret);
        if (at == std::string::npos) continue;
        std::string blanked;
        blanked.reserve(text.size());
        size_t from = 0;
        for (; at != std::string::npos; at = text.find(secret, from)) {
            blanked.append(text, from, at - from).append(kBlank);
            from = at + secret.size();
        }
        text = blanked.append(text, from);
    }
}

/// Cuts a text longer than a person reads in a log, naming its whole length, and blanks the secrets out of what is
/// kept. The cut goes before a secret that it would split, so that no part of one is shown.
void Shorten(std::string& text) {
    if (text.size() <= kMaxTextBytes) return BlankSecrets(text);
    const size_t length = text.size();
    size_t cut = Utf8Prefix(text, kMaxTextBytes).size();
    {
        const std::lock_guard lock(secretsMutex);
        for (bool moved = true; moved;) {
            moved = false;
            for (const std::string& secret : Secrets()) {
                // Only where a copy would hold the place of the cut.
                const size_t from = cut >= secret.size() ? cut - secret.size() + 1 : 0;
                const size_t split = std::string_view(text).substr(from, cut + secret.size() - 1 - from).find(secret);
                if (split == std::string::npos) continue;
                cut = from + split;
                moved = true;
            }
        }
    }
    text.resize(cut);
    BlankSecrets(text);
    text += Format("… ({} bytes in all)", length);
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
    Shorten(entry.text);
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
