#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace pomari {

/// How much the pictures and sounds of one owner, such as a level, may hold decoded at once. The sources of an owner
/// share it, so that a package of many small files, each within every other bound, cannot use up a device's memory.
class AssetBudget : public std::enable_shared_from_this<AssetBudget> {
public:
    /// Ten times what the largest package of the content holds decoded with all its scenes at once, and room for the
    /// largest picture that a bitmap may be beside the rest.
    static constexpr uint64_t kMaxBytes = uint64_t{384} << 20;

    /// A part of a budget, which is given back when it is destroyed. A copy holds none, so that an asset that is
    /// copied, such as a material to change, is counted once; one that is overwritten by a copy gives its share back.
    class Share {
    public:
        Share() = default;
        Share(const Share&) {}
        Share& operator=(const Share& other) {
            if (this != &other) GiveBack();
            return *this;
        }
        Share(Share&& other) noexcept : budget(std::move(other.budget)), bytes(std::exchange(other.bytes, 0)) {}
        Share& operator=(Share&& other) noexcept;
        ~Share() { GiveBack(); }

        /// Takes `more` into this share, as `Take` would, for an asset whose size shows only as it is decoded. A share
        /// of no budget takes it without a bound.
        void Add(uint64_t more);
        uint64_t Bytes() const { return bytes; }

    private:
        friend class AssetBudget;
        Share(std::shared_ptr<AssetBudget> budget, uint64_t bytes) : budget(std::move(budget)), bytes(bytes) {}
        void GiveBack();

        std::shared_ptr<AssetBudget> budget;
        uint64_t bytes = 0;
    };

    /// The one budget of that owner, for as long as any of its sources or assets holds it.
    static std::shared_ptr<AssetBudget> Of(const std::string& owner);

    /// Throws an `Error` when `bytes` more would pass the budget, so that the asset is refused before it is decoded.
    Share Take(uint64_t bytes);
    uint64_t Used() const { return used; }
    /// Rounded up, in KiB below a MiB, so that a small asset is not said to be larger than it is.
    static std::string SizeText(uint64_t bytes);
    uint64_t Left() const { return Left(used); }

private:
    static uint64_t Left(uint64_t used) { return kMaxBytes - std::min(used, kMaxBytes); }
    /// Takes `more` for an asset that holds `held` of this budget already, or throws an `Error` that says why not.
    void Reserve(uint64_t more, uint64_t held);

    std::atomic<uint64_t> used = 0;
};

}  // namespace pomari
