#include "revisions.h"

#include <algorithm>
#include <chrono>

#include "engine/storage/crypto.h"

namespace pomari::local_server {
namespace {

/// Going by the clock keeps the numbers rising when the server's data is deleted. In minutes, they stay small enough
/// for a float to tell neighbours apart, which is how versions are compared.
int MinutesSince2025() {
    using namespace std::chrono;
    return static_cast<int>(floor<minutes>(system_clock::now() - sys_days(2025y / January / 1)).count());
}

}  // namespace

int Revisions::Of(const std::string& name, const std::string& content) {
    const std::string hash = crypto::Md5Hex(content);
    const Json last = file.values.value(name, Json::object());
    const int lastNumber = last.value("number", 0);
    if (last.value("hash", "") == hash) return lastNumber;

    const int number = std::max(lastNumber + 1, MinutesSince2025());
    file.values[name] = {{"hash", hash}, {"number", number}};
    file.Save();
    return number;
}

}  // namespace pomari::local_server
