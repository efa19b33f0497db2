/*
 * Keeps count of the decoded bytes that one owner's assets hold together, and refuses what would
 * pass the limit. Of hands out the owner's shared budget, Take and Add reserve from it, and a
 * Share returns its bytes when it ends. The count is atomic, so reserving and returning need no
 * lock.
 */
#include "engine/assets/asset_budget.h"

#include <map>
#include <mutex>

#include "engine/core/error.h"

namespace pomari {
namespace {

constexpr uint64_t kKiB = uint64_t{1} << 10;
constexpr uint64_t kMiB = uint64_t{1} << 20;

}  // namespace

std::string AssetBudget::SizeText(uint64_t bytes) {
    if (bytes < kMiB) return Format("{} KiB", (bytes + kKiB - 1) / kKiB);
    return Format("{} MiB", (bytes + kMiB - 1) / kMiB);
}

AssetBudget::Share& AssetBudget::Share::operator=(Share&& other) noexcept {
    if (this == &other) return *this;
    // Must come first, since the old bytes belong to the old budget.
    GiveBack();
    budget = std::move(other.budget);
    bytes = std::exchange(other.bytes, 0);
    return *this;
}

void AssetBudget::Share::Add(uint64_t more) {
    // Reserves before counting, so a refusal leaves the share as it was.
    if (budget) budget->Reserve(more, bytes);
    bytes += more;
}

void AssetBudget::Share::GiveBack() {
    if (budget) budget->used -= std::exchange(bytes, 0);
    budget = nullptr;
}

std::shared_ptr<AssetBudget> AssetBudget::Of(const std::string& owner) {
    static std::mutex mutex;
    // Weak pointers, so the map itself keeps no budget alive; expired entries are cleared at each
    // call.
    static std::map<std::string, std::weak_ptr<AssetBudget>> budgets;
    const std::lock_guard lock(mutex);
    std::erase_if(budgets, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<AssetBudget>& kept = budgets[owner];
    auto budget = kept.lock();
    if (!budget) kept = budget = std::make_shared<AssetBudget>();
    return budget;
}

AssetBudget::Share AssetBudget::Take(uint64_t bytes) {
    Reserve(bytes, 0);
    return Share(shared_from_this(), bytes);
}

void AssetBudget::Reserve(uint64_t more, uint64_t held) {
    // If another thread changes `used` in between, the exchange fails, reloads `before`, and the
    // room is checked again. With 380 of 384 MiB used, 4 more fit and 5 throw.
    uint64_t before = used;
    do {
        if (more > Left(before)) {
            // An asset that holds some already is being decoded, and stops here short of its whole size.
            throw Error(
                "it would take {}{} decoded, and with the {} that are in use pass the {} that the pictures and "
                "sounds of one level may take together",
                SizeText(held + more), held == 0 ? "" : " or more", SizeText(before - held), SizeText(kMaxBytes));
        }
    } while (!used.compare_exchange_weak(before, before + more));
}

}  // namespace pomari
