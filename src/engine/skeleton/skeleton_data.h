#pragma once

#include <algorithm>
#include <string_view>

#include "engine/core/math.h"
#include "engine/skeleton/animation_data.h"

namespace pomari {

/// World units for each pixel of a skeleton file: the scale at which figures stand in the world.
constexpr float kSkeletonScale = 1 / kPixelsPerUnit;

/// The index of the element of that name, or -1.
template <class Named>
int IndexOfName(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

struct BoneData {
    std::string name;
    int parent = -1;  ///< Comes earlier in the list.
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
};

/// A place on a bone that shows one of its displays.
struct SlotData {
    struct Display {
        std::string name;
        std::string region;
    };

    std::string name;
    int bone = 0;
    Rect box;  ///< In the bone's space.
    std::vector<Display> displays;
    int shown = kNoDisplay;
};

/// One figure, measured in pixels. Its slots are drawn in order.
struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;
};

/// The content of a "skeleton.json". See docs/skeletons.md.
struct SkeletonData {
    /// The most that one file may hold of each kind, counted as it is read. The largest skeleton of the content, the
    /// mascot's, holds 2 armatures with 46 bones, 40 slots, 58 displays and 26 animations with 330 tracks; the most
    /// keys are 1846. A file of a few megabytes could otherwise hold millions of bones, which every figure built from
    /// it would pose in every frame.
    static constexpr int kMaxArmatures = 100;
    static constexpr int kMaxBones = 2'000;
    static constexpr int kMaxSlots = 2'000;
    static constexpr int kMaxDisplays = 10'000;
    static constexpr int kMaxAnimations = 1'000;
    static constexpr int kMaxTracks = 20'000;
    static constexpr int kMaxKeys = 50'000;
    /// The most values of all kinds, which the file is refused past as it is parsed, before its tree takes memory. The
    /// largest file of the content holds about 7000.
    static constexpr size_t kMaxValues = 250'000;

    /// Throws an `Error` that names the place of the fault.
    static SkeletonData Parse(std::string_view text);

    std::vector<ArmatureData> armatures;
};

}  // namespace pomari
