// Reads a text as skeleton data and as a texture atlas, and poses every armature through its animations.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "engine/core/error.h"
#include "engine/render/texture.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/texture_atlas.h"
#include "fuzz/accepts.h"

namespace {

using namespace pomari;

/// Drawing takes each slot's display from the pose, and the placement of its bone.
void CheckDrawable(const ArmatureData& armature, const Pose& pose) {
    for (size_t slot = 0; slot < armature.slots.size(); ++slot) {
        const int display = pose.DisplayOf(static_cast<int>(slot));
        // kNoDisplay is allowed and means that there is no index to check, so it is tested first.
        if (display != kNoDisplay && (display < 0 || display >= std::ssize(armature.slots[slot].displays))) {
            std::abort();
        }
        const int bone = armature.slots[slot].bone;
        if (bone < 0 || bone >= std::ssize(armature.bones)) std::abort();
    }
}

// Samples the armature without an animation first, as the pose that the others are blended with.
void PoseThroughAnimations(const ArmatureData& armature) {
    Pose rest;
    rest.Sample(armature, nullptr, 0);
    rest.Place(armature);
    CheckDrawable(armature, rest);
    for (const AnimationData& animation : armature.animations) {
        const float d = animation.duration;
        // Before the start, at it, inside, at the end, beyond it and without limit. For a duration
        // of 0 the middle ones all fall on 0.
        for (const float time : {-1.0f, 0.0f, d / 3, d / 2, d, d + 1, std::numeric_limits<float>::infinity()}) {
            Pose pose;
            pose.Sample(armature, &animation, time);
            // Blending comes before Place, so the bones are placed from the mixed values, and the
            // check sees the pose in its final form.
            pose.BlendTowards(rest, 0.5f);
            pose.Place(armature);
            CheckDrawable(armature, pose);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Separate from the atlas below, so that a text refused as a skeleton is still tried as an
    // atlas.
    fuzz::Accepts<Error>([&] {
        for (const ArmatureData& armature : SkeletonData::Parse(text).armatures) PoseThroughAnimations(armature);
    });
    // Made once and shared by all runs, since the atlas text varies but its picture needn't.
    static const auto picture = std::make_shared<Texture>(Bitmap(256, 128));
    fuzz::Accepts<Error>([&] { TextureAtlas::Parse(text, picture); });
    return 0;
}
