#pragma once

#include <map>

#include "engine/core/routine.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton.h"

namespace pomari {

class Armature;

/// What a listener of an armature is told.
struct ArmatureEvent {
    static auto Members() {
        return std::tuple{Member{"armature", &ArmatureEvent::armature}, Member{"animation", &ArmatureEvent::animation}};
    }

    Handle<Armature> armature;
    std::string animation;
};

/// Shows one figure of a skeleton and plays its animations, in the world or inside a canvas.
class Armature : public Renderer {
public:
    /// Listeners get the event's type, "complete" or "loopComplete", and its details.
    using Listeners = Event<const std::string&, const ArmatureEvent&>;

    static constexpr int kLoop = 0;
    static constexpr int kOwnPlayCount = -1;

    static void Describe(Type<Armature>& type);

    /// Shows the named armature, or the skeleton's first, at rest. Throws when there is none of that name.
    void SetFigure(std::shared_ptr<Skeleton> source, const std::string& name = {});
    const std::string& ArmatureName() { return Figure().name; }

    /// Starts an animation from its beginning. An unknown one is logged, and changes nothing.
    void Play(const std::string& animation, int playCount = kOwnPlayCount);
    /// The same, for a routine that waits for one round of it.
    [[nodiscard]] Seconds PlayRound(const std::string& animation, int playCount = kOwnPlayCount);
    /// Holds the pose, and sends no event.
    void Stop();
    bool IsPlaying() const { return playing; }
    /// The animation played last, also after its end. Empty before the first.
    std::string AnimationName() const { return current.animation ? current.animation->name : std::string(); }
    bool HasAnimation(const std::string& animation) { return IndexOfName(Figure().animations, animation) >= 0; }
    /// The seconds of one round at time scale 1. An unknown animation is logged, and lasts 0.
    float Duration(const std::string& animation);

    /// Shows a picture, at its own size, in place of whatever the slot would show. Null brings the slot's own back.
    void ReplaceDisplay(const std::string& slot, std::shared_ptr<Sprite> sprite);

    void Draw(DrawContext& context) override;

    /// After the last round.
    Listeners complete;
    /// After every round.
    Listeners loopComplete;
    float timeScale = 1;
    /// The object's units for each pixel of the data. At 0 it suits the place: the world, or a canvas.
    float dataScale = 0;

private:
    struct Moment {
        const AnimationData* animation = nullptr;
        float time = 0;
    };

    void OnCreate() override { Figure(); }
    void OnFrame() override;

    std::shared_ptr<Skeleton> Source() const { return firstSkeleton ? firstSkeleton : skeleton; }
    void SetSource(std::shared_ptr<Skeleton> source) { firstSkeleton = std::move(source); }
    /// Applies the fields from the file on first use, which for an inactive object comes before `OnCreate`.
    const ArmatureData& Figure();
    const AnimationData* FindAnimation(const std::string& name);
    void UpdatePose();

    std::shared_ptr<Skeleton> firstSkeleton;
    std::string firstArmature;
    std::string firstAnimation;
    int firstPlayCount = kOwnPlayCount;

    std::shared_ptr<Skeleton> skeleton;
    const ArmatureData* figure = nullptr;
    std::vector<std::vector<Rect>> regions;  ///< By slot and display.
    std::map<int, std::shared_ptr<Sprite>> replacements;

    Moment current;
    Moment previous;  ///< Where the animation before was left, to blend from.
    double elapsed = 0;
    double roundsDone = 0;
    int rounds = kLoop;
    bool playing = false;

    Pose pose;
    Pose previousPose;
    Mesh mesh;
};

}  // namespace pomari
