#pragma once

#include <map>
#include <optional>
#include <set>

#include "json_file.h"

namespace pomari::local_server {

/// The users: the codes that were sent to them, their ids, and the levels they have completed.
class Accounts {
public:
    explicit Accounts(const std::string& folder);

    /// Makes a new SMS code for the number.
    std::string NewCode(const std::string& mobile);
    /// The user record, or nothing when the code is wrong. A code works once; a new number gets a new account.
    std::optional<Json> Login(const std::string& mobile, const std::string& code);

    std::set<int> Progress(int userId) const;
    void AddProgress(int userId, const std::set<int>& gameIds);

private:
    JsonFile users;
    JsonFile progress;
    std::map<std::string, std::string> codes;
};

}  // namespace pomari::local_server
