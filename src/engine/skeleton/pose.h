#pragma once

#include <glm/mat3x2.hpp>

#include "engine/skeleton/skeleton_data.h"

namespace pomari {

/// Where an armature's bones are, and what its slots show, at one moment.
class Pose {
public:
    /// A bone in the armature's space.
    struct Placement {
        glm::mat3x2 matrix{1};
        float alpha = 1;

        Vec2 Apply(Vec2 point) const { return matrix * Vec3(point, 1); }
    };

    /// Takes the values of an animation at a time, or with null those of the rest pose.
    void Sample(const ArmatureData& armature, const AnimationData* animation, float time);
    /// Moves the bones' values towards those of another pose of the same armature; a weight of 1 arrives there.
    void BlendTowards(const Pose& other, float weight);
    /// Works the placements out from the values.
    void Place(const ArmatureData& armature);

    const Placement& OfBone(int bone) const { return placements[bone]; }
    int DisplayOf(int slot) const { return displays[slot]; }

private:
    std::vector<BoneValues> values;
    std::vector<int> displays;
    std::vector<Placement> placements;
};

}  // namespace pomari
