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
    GiveBack();
    budget = std::move(other.budget);
    bytes = std::exchange(other.bytes, 0);
    return *this;
}

void AssetBudget::Share::Add(uint64_t more) {
    if (budget) {
        // Taken into this share, so that the one that `Take` gives gives nothing back.
        Share taken = budget->Take(more);
        taken.bytes = 0;
    }
    bytes += more;
}

void AssetBudget::Share::GiveBack() {
    if (budget) budget->used -= std::exchange(bytes, 0);
    budget = nullptr;
}

std::shared_ptr<AssetBudget> AssetBudget::Of(const std::string& owner) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<AssetBudget>> budgets;
    const std::lock_guard lock(mutex);
    std::erase_if(budgets, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<AssetBudget>& kept = budgets[owner];
    auto budget = kept.lock();
    if (!budget) kept = budget = std::make_shared<AssetBudget>();
    return budget;
}

AssetBudget::Share AssetBudget::Take(uint64_t bytes) {
    uint64_t before = used;
    do {
        if (bytes > kMaxBytes - before) {
            throw Error(
                "it would take {} decoded, and with the {} that are in use pass the {} that the pictures and "
                "sounds of one level may take together",
                SizeText(bytes), SizeText(before), SizeText(kMaxBytes));
        }
    } while (!used.compare_exchange_weak(before, before + bytes));
    return Share(shared_from_this(), bytes);
}

}  // namespace pomari
