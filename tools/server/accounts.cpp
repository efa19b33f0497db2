/*
 * Signs users in with one-time codes and records the levels that they complete. NewCode leaves a
 * code that Login checks and uses up; codes live in memory only, while users and progress are
 * saved at each change. Nothing here locks, so callers must take turns.
 */
#include "accounts.h"

#include <random>

#include "engine/core/format.h"

namespace pomari::local_server {
namespace {

// Lower ids are left for the users that a configuration signs in.
constexpr int kFirstUserId = 1001;
constexpr unsigned kCodeRange = 10000;

}  // namespace

Accounts::Accounts(const std::string& folder) : users(folder + "/users.json"), progress(folder + "/progress.json") {}

std::string Accounts::NewCode(const std::string& mobile) {
    // A second request replaces the first code. The padding makes 7 into "0007".
    return codes[mobile] = Format("{:04}", std::random_device()() % kCodeRange);
}

std::optional<Json> Accounts::Login(const std::string& mobile, const std::string& code) {
    const auto sent = codes.find(mobile);
    if (sent == codes.end() || sent->second != code) return std::nullopt;
    // Reached only on a match, so a mistyped code can be tried again.
    codes.erase(sent);

    if (!users.values.contains(mobile)) {
        // With two users stored, the next id is 1003. Ids stay unique only as long as no entry is
        // removed.
        const size_t userId = kFirstUserId + users.values.size();
        users.values[mobile] = userId;
        users.Save();
    }
    std::random_device entropy;
    return Json{{"user_id", users.values[mobile]},
                {"nickname", "小朋友"},
                {"avatar", ""},
                {"user_token", Format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy())},
                {"too_many_device", false},
                {"gender", 0},
                {"mobile", mobile},
                {"guest", false}};
}

std::set<int> Accounts::Progress(int userId) const {
    return progress.values.value(std::to_string(userId), std::set<int>());
}

void Accounts::AddProgress(int userId, const std::set<int>& gameIds) {
    // Merges with what is stored, so saving a level twice changes nothing.
    std::set<int> all = Progress(userId);
    all.insert(gameIds.begin(), gameIds.end());
    progress.values[std::to_string(userId)] = all;
    progress.Save();
}

}  // namespace pomari::local_server
