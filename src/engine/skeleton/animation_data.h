#pragma once

#include <array>
#include <string>
#include <vector>

namespace pomari {

/// What an animation can change about a bone. Position and rotation add to the rest pose, the others multiply it.
enum BoneChannel { kBoneX, kBoneY, kBoneRotation, kBoneScaleX, kBoneScaleY, kBoneAlpha, kBoneChannelCount };
using BoneValues = std::array<float, kBoneChannelCount>;
constexpr BoneValues kBoneAtRest{0, 0, 0, 1, 1, 1};

/// The index of a slot's display when it shows nothing.
constexpr int kNoDisplay = -1;

/// How a value travels from one key to the next.
enum class KeyEase { Smooth, Linear, In, Out, Back, Hold };

/// The keys of one channel of one bone, in order of time. There is at least one.
struct BoneTrack {
    struct Key {
        float time;
        float value;
        KeyEase ease;
    };

    /// The first and last values hold outside the keys.
    float At(float time) const;

    int bone;
    BoneChannel channel;
    std::vector<Key> keys;
};

/// Which display a slot shows from when on, in order of time. There is at least one key.
struct SlotTrack {
    struct Key {
        float time;
        int display;
    };

    int At(float time) const;

    int slot;
    std::vector<Key> keys;
};

/// One named animation of an armature.
struct AnimationData {
    std::string name;
    float duration = 0;
    int playCount = 1;  ///< 0 loops.
    float blend = 0;    ///< Seconds over which it takes over from the animation before.
    std::vector<BoneTrack> boneTracks;
    std::vector<SlotTrack> slotTracks;
};

}  // namespace pomari
