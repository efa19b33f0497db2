/*
 * Plays the animations of one figure and draws it. `Play` sets the current animation, `OnFrame`
 * moves its clock and sends the events, and `Draw` turns that moment into a pose and then into
 * quads, in slot order. The fields from the file wait until `Figure` is first called, so code that
 * needs the figure goes through it instead of reading `figure` first. Pointers to animations and
 * slots lead into data that `skeleton` keeps alive.
 */
#include "engine/skeleton/armature.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<Armature, Renderer> kRegistration("Armature");

const std::string kComplete = "complete";
const std::string kLoopComplete = "loopComplete";
const ArmatureData kNoFigure;
// Keeps rounding from putting an end off by one frame.
constexpr double kTimeTolerance = 1e-5;

void AddPlacedQuad(Mesh& mesh, const Rect& box, const Rect& uv, const Pose::Placement& bone, float scale) {
    const size_t first = mesh.vertices.size();
    mesh.AddQuad(box, uv, kWhite.WithAlpha(bone.alpha));
    // The mesh may already hold the quads of earlier slots, so only the vertices added here are
    // moved.
    for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) {
        vertex.position = Vec3(bone.Apply(Vec2(vertex.position)) * scale, 0);
    }
}

}  // namespace

void Armature::Describe(Type<Armature>& type) {
    type.Property("skeleton", &Armature::Source, &Armature::SetSource)
        .Field("armature", &Armature::firstArmature)
        .Field("animation", &Armature::firstAnimation)
        .Field("playCount", &Armature::firstPlayCount)
        .Field("timeScale", &Armature::timeScale)
        .Field("dataScale", &Armature::dataScale)
        .Field("complete", &Armature::complete)
        .Field("loopComplete", &Armature::loopComplete)
        .Property("isPlaying", &Armature::IsPlaying)
        .Property("animationName", &Armature::AnimationName)
        .Method("HasAnimation", &Armature::HasAnimation, {"animation"})
        .Method("Duration", &Armature::Duration, {"animation"})
        .Method("ReplaceDisplay", &Armature::ReplaceDisplay, {"slot", "sprite"})
        .Method("Play", &Armature::Play, {"animation", {"playCount", kOwnPlayCount}})
        .Method("Stop", &Armature::Stop);
}

void Armature::SetFigure(std::shared_ptr<Skeleton> source, const std::string& name) {
    const int index = name.empty() ? 0 : IndexOfName(source->data->armatures, name);
    // This throws before any member changes, so the figure shown so far stays as it was.
    if (index < 0) throw Error("{} has no armature \"{}\"", source->name, name);
    skeleton = std::move(source);
    firstSkeleton = nullptr;
    firstArmature = name;
    figure = &skeleton->data->armatures[index];
    // The animations, slot indices and regions below belong to one figure, so nothing of the old
    // one may survive the switch.
    current = previous = {};
    playing = false;
    replacements.clear();

    regions.clear();
    for (const SlotData& slot : figure->slots) {
        auto& ofSlot = regions.emplace_back();
        // `at` finds each region, because the constructor of `Skeleton` has checked them against
        // the atlas.
        for (const auto& display : slot.displays) ofSlot.push_back(skeleton->atlas->regions.at(display.region));
    }
}

const ArmatureData& Armature::Figure() {
    // Emptying `firstSkeleton` first ends the recursion: `Play` comes back here through
    // `FindAnimation` and must find nothing left to apply.
    if (auto source = std::exchange(firstSkeleton, nullptr)) {
        Guard([&] { SetFigure(std::move(source), firstArmature); }, Owner().Path());
        if (figure && !firstAnimation.empty()) Play(firstAnimation, firstPlayCount);
    }
    return figure ? *figure : kNoFigure;
}

const AnimationData* Armature::FindAnimation(const std::string& name) {
    const int index = IndexOfName(Figure().animations, name);
    // An index of 0 or more means that `figure` is set, as `kNoFigure` has no animations.
    if (index >= 0) return &figure->animations[index];
    log::Error("The armature of {} has no animation \"{}\"", Owner().Path(), name);
    return nullptr;
}

void Armature::Play(const std::string& animation, int playCount) {
    const AnimationData* next = FindAnimation(animation);
    if (!next) return;
    // An animation that is replaced before its first step was never seen.
    if (elapsed > 0) previous = current;
    current = {next, 0};
    rounds = playCount < 0 ? next->playCount : playCount;
    elapsed = roundsDone = 0;
    playing = true;
}

void Armature::Stop() {
    // Applies a waiting first animation now; otherwise a later call of `Figure` would start it
    // after the stop.
    Figure();
    playing = false;
}

Seconds Armature::PlayRound(const std::string& animation, int playCount) {
    Play(animation, playCount);
    return Seconds(Duration(animation));
}

float Armature::Duration(const std::string& animation) {
    const AnimationData* data = FindAnimation(animation);
    return data ? data->duration : 0;
}

void Armature::ReplaceDisplay(const std::string& slot, std::shared_ptr<Sprite> sprite) {
    const int index = IndexOfName(Figure().slots, slot);
    if (index < 0) {
        log::Error("The armature of {} has no slot \"{}\"", Owner().Path(), slot);
    } else if (sprite) {
        replacements[index] = std::move(sprite);
    } else {
        replacements.erase(index);
    }
}

void Armature::OnFrame() {
    const float step = game_time::Delta() * timeScale;
    if (!playing || !(step > 0)) return;
    elapsed += step;

    const double duration = current.animation->duration;
    // At a duration of 0.5 and 1.2 s elapsed, two rounds are done and the time is 0.2; if only two
    // were asked for, it rests at 0.5. An animation without duration finishes one round per step,
    // which also avoids dividing by 0.
    const double done = duration > 0 ? std::floor((elapsed + kTimeTolerance) / duration) : roundsDone + 1;
    const bool ended = rounds != kLoop && done >= rounds;
    current.time = static_cast<float>(ended ? duration : elapsed - done * duration);
    // Goes on only when the count of rounds has changed. Several rounds that end within one step
    // share one event.
    if (std::exchange(roundsDone, done) == done) return;

    if (ended) {
        playing = false;
        previous = {};
    }
    // The state is settled before listeners run, since they may call `Play`. The event has its own
    // copy of the name, so `complete` still tells which animation ended.
    const ArmatureEvent event{this, current.animation->name};
    loopComplete(kLoopComplete, event);
    if (ended) complete(kComplete, event);
}

void Armature::UpdatePose() {
    pose.Sample(*figure, current.animation, current.time);
    if (previous.animation && elapsed < current.animation->blend) {
        previousPose.Sample(*figure, previous.animation, previous.time);
        // The weight is the share of the old pose: 0.1 s into a blend of 0.4 s it is 0.75. The
        // condition above makes the blend greater than 0 here.
        pose.BlendTowards(previousPose, 1 - static_cast<float>(elapsed) / current.animation->blend);
    }
    pose.Place(*figure);
}

void Armature::Draw(DrawContext& context) {
    if (!figure) return;
    UpdatePose();
    const float scale = dataScale > 0 ? dataScale : context.IsInCanvas() ? 1 : kSkeletonScale;
    // Neighbouring quads with the same texture gather in one mesh, which is sent when the texture
    // changes and at the end.
    const auto send = [&](const Texture& texture) {
        if (!mesh.vertices.empty()) context.Draw(mesh, BrushFor(&texture));
        mesh.Clear();
    };

    for (int index = 0; index < std::ssize(figure->slots); ++index) {
        const SlotData& slot = figure->slots[index];
        const Pose::Placement& bone = pose.OfBone(slot.bone);
        const int display = pose.DisplayOf(index);
        // Comes before the look-up of replacements, so a replaced slot is also hidden while the
        // animation shows nothing there.
        if (display == kNoDisplay || bone.alpha == 0) continue;

        if (const auto replaced = replacements.find(index); replaced != replacements.end()) {
            const Sprite& sprite = *replaced->second;
            const Vec2 corner = slot.box.Center() - sprite.Size() * sprite.pivot;
            // What has gathered so far uses the atlas and lies behind this sprite, so it has to go
            // out first.
            send(*skeleton->atlas->texture);
            AddPlacedQuad(mesh, {corner, corner + sprite.Size()}, sprite.uv, bone, scale);
            send(*sprite.texture);
        } else {
            AddPlacedQuad(mesh, slot.box, regions[index][display], bone, scale);
        }
    }
    send(*skeleton->atlas->texture);
}

}  // namespace pomari
