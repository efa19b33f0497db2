#pragma once

#include "engine/scene/scene_script.h"
#include "engine/skeleton/armature.h"

namespace pomari::minigames::CCWrite {

/// The hand that shows the current stroke again and again, and the markers at that stroke's two ends.
class FingerGesture : public SceneScript {
public:
    /// One stroke: a `TweenPath`, and the world units a second at which the hand follows it.
    struct ParamArgs {
        static auto Members() {
            return std::tuple{Member{"speed", &ParamArgs::speed}, Member{"name", &ParamArgs::name}};
        }

        float speed = 0;
        std::string name;
    };

    static void Describe(Type<FingerGesture>& type);

    /// Shows the current stroke from its beginning. `id` tells the log who asked.
    void InitPathMove(int id);
    /// Hides the hand.
    void Drawing();
    /// After the last stroke it does nothing.
    void NextPath();
    void ResetTouch();
    void PlayStarEffect(Vec3 pos);
    /// Without a place, the star shows on the end marker.
    void PlayStarEffect();

    Vec3 GetStartPosition() const { return {Vec2(Nodes().front()), 0}; }
    Vec3 GetEndPosition() const { return {Vec2(Nodes().back()), 0}; }
    const ParamArgs& operator[](int index) const { return paths.at(index); }

    /// What travels along the path, with the hand on it.
    Handle<SceneObject> finger;
    Handle<SceneObject> touch_start;

private:
    void OnStart() override;
    Routine ShowStroke();
    /// Throws when the path is not registered.
    std::vector<Vec3> Nodes() const;

    Handle<SceneObject> touch_end;
    std::vector<ParamArgs> paths;
    bool playOnAwake = true;
    int step = 0;
    Handle<Armature> guide_finger;
    Handle<SceneObject> star;
    RoutineHandle fingerSteps;
};

}  // namespace pomari::minigames::CCWrite
