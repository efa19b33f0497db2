/*
 * Computes a pose in steps that have to run in order: `Sample` fills the bones' values and the
 * slots' displays, `BlendTowards` may mix in another sampled pose, and `Place` turns the values
 * into matrices. Blending leaves displays alone, so slots switch at once.
 */
#include "engine/skeleton/pose.h"

#include <cmath>

namespace pomari {

void Pose::Sample(const ArmatureData& armature, const AnimationData* animation, float time) {
    values.assign(armature.bones.size(), kBoneAtRest);
    displays.resize(armature.slots.size());
    std::ranges::transform(armature.slots, displays.begin(), &SlotData::shown);
    if (!animation) return;
    // A track replaces the rest value of its channel, and channels without a track keep theirs.
    for (const BoneTrack& track : animation->boneTracks) values[track.bone][track.channel] = track.At(time);
    for (const SlotTrack& track : animation->slotTracks) displays[track.slot] = track.At(time);
}

void Pose::BlendTowards(const Pose& other, float weight) {
    for (size_t bone = 0; bone < values.size(); ++bone) {
        for (int channel = 0; channel < kBoneChannelCount; ++channel) {
            // From 350 to 10 degrees the gap is -340, which the remainder turns into 20, the short
            // way round.
            const float gap = other.values[bone][channel] - values[bone][channel];
            // Whole turns are not unwound.
            values[bone][channel] += weight * (channel == kBoneRotation ? std::remainder(gap, 360.0f) : gap);
        }
    }
}

void Pose::Place(const ArmatureData& armature) {
    placements.resize(values.size());
    for (size_t index = 0; index < values.size(); ++index) {
        const BoneData& bone = armature.bones[index];
        const BoneValues& value = values[index];
        // Parents come before their children in the data, so the parent's placement is already
        // that of this pose.
        const Placement parent = bone.parent < 0 ? Placement() : placements[bone.parent];

        const float angle = glm::radians(bone.rotation + value[kBoneRotation]);
        const Vec2 along = angle == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
        const Vec2 xAxis = along * (bone.scale.x * value[kBoneScaleX]);
        const Vec2 yAxis = Vec2(-along.y, along.x) * (bone.scale.y * value[kBoneScaleY]);
        const Vec2 origin = bone.position + Vec2(value[kBoneX], value[kBoneY]);
        // The 0 keeps the parent's translation out of the axes; only the origin takes it.
        placements[index] = {{parent.matrix * Vec3(xAxis, 0), parent.matrix * Vec3(yAxis, 0), parent.Apply(origin)},
                             parent.alpha * std::clamp(value[kBoneAlpha], 0.0f, 1.0f)};
    }
}

}  // namespace pomari
