#include "support/child_hand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/error.h"
#include "engine/core/game_time.h"

namespace pomari::test {
namespace {

using Path = ChildHand::Path;

constexpr float kTau = 2 * std::numbers::pi_v<float>;
/// A stroke takes a child from half a second to a second and a half.
constexpr float kShortestStroke = 0.5f, kLongestStroke = 1.5f;
/// The press lands within twice the wobble of the start, and the finger has found the line a quarter of the way on.
constexpr float kStartMiss = 2;
constexpr float kFoundTheLine = 0.25f;
/// It goes on past the end by half to one and a half times the wobble.
constexpr float kLeastOvershoot = 0.5f, kMostOvershoot = 1.5f;
constexpr float kTremor = 0.25f;
constexpr float kTremorHertz[] = {6, 10};
/// The drift is a sum of slow waves along the stroke, scaled so that its largest deviation is the wobble.
constexpr int kDriftWaves = 3;
constexpr float kDriftWavesAStroke[] = {0.3f, 2.5f};
constexpr int kDriftSamples = 64;
constexpr float kShortestTap = 0.1f, kLongestTap = 0.4f;
/// A scribble turns six to ten times, within a fifth of the stroke around its middle, and crosses the line by the
/// wobble and a finger's width on either side.
constexpr int kFewestTurns = 6, kMostTurns = 10;
constexpr float kScribbleAlong = 0.2f;
constexpr float kFingerWidth = 40 / ChildHand::kBoxUnitsPerWorldUnit;
constexpr float kDisplacement = 0.5f;

float Length(const Path& line) {
    float length = 0;
    for (size_t index = 1; index < line.size(); ++index) length += glm::distance(line[index - 1], line[index]);
    return length;
}

/// The point at that distance along the line, and the line's direction there. Past the end it goes straight on.
std::pair<Vec2, Vec2> Along(const Path& line, float distance) {
    for (size_t index = 1; index < line.size(); ++index) {
        const Vec2 from(line[index - 1]), to(line[index]);
        const float span = glm::distance(from, to);
        if (span <= 0) continue;
        const Vec2 direction = (to - from) / span;
        if (distance <= span || index + 1 == line.size()) return {from + direction * distance, direction};
        distance -= span;
    }
    return {Vec2(line.front()), Vec2(1, 0)};
}

/// From 0 to 1 over the frames, slow at both ends, as a finger starts and stops.
float Progress(int frame, int frames) {
    return (1 - std::cos(std::numbers::pi_v<float> * static_cast<float>(frame) / static_cast<float>(frames))) / 2;
}

}  // namespace

std::string_view ChildHand::Name(Kind kind) {
    constexpr std::string_view kNames[] = {"correct", "next stroke", "backwards", "tap", "scribble", "displaced"};
    return kNames[static_cast<int>(kind)];
}

ChildHand::ChildHand(float wobble, uint32_t seed) : random(seed), wobble(wobble / kBoxUnitsPerWorldUnit) {}

float ChildHand::Uniform(float from, float to) {
    return from + (to - from) * static_cast<float>(random() / 4294967296.0);
}

Vec2 ChildHand::InDisc(float radius) {
    const float angle = Uniform(0, kTau), distance = radius * std::sqrt(Uniform(0, 1));
    return distance * Vec2(std::cos(angle), std::sin(angle));
}

int ChildHand::Frames(float fromSeconds, float toSeconds) {
    return std::max(1, static_cast<int>(std::lround(Uniform(fromSeconds, toSeconds) / game_time::kTick)));
}

void ChildHand::NewTremor() {
    tremorHertz = {Uniform(kTremorHertz[0], kTremorHertz[1]), Uniform(kTremorHertz[0], kTremorHertz[1])};
    tremorPhase = {Uniform(0, kTau), Uniform(0, kTau)};
}

Vec2 ChildHand::Tremor(int frame) const {
    const float time = static_cast<float>(frame) * game_time::kTick;
    return kTremor * wobble *
           Vec2(std::sin(kTau * tremorHertz.x * time + tremorPhase.x),
                std::sin(kTau * tremorHertz.y * time + tremorPhase.y));
}

auto ChildHand::Make(Kind kind, const Path& line, const Path& next) -> Path {
    switch (kind) {
        case Kind::Correct: return Write(line);
        case Kind::NextStroke:
            if (next.empty()) throw Error("The last stroke has no next one");
            return Write(next);
        case Kind::Backwards: return Write({line.rbegin(), line.rend()});
        case Kind::Tap: return Tap(line);
        case Kind::Scribble: return Scribble(line);
        case Kind::Displaced: {
            Path moved = Write(line);
            const Vec2 by = kDisplacement * Length(line) * glm::normalize(InDisc(1) + Vec2(1e-6f));
            for (Vec3& point : moved) point += Vec3(by, 0);
            return moved;
        }
    }
    throw Error("No such kind of stroke");
}

auto ChildHand::Write(const Path& line) -> Path {
    NewTremor();
    const int frames = Frames(kShortestStroke, kLongestStroke);
    const Vec2 miss = InDisc(kStartMiss * wobble);
    const float length = Length(line), overshoot = Uniform(kLeastOvershoot, kMostOvershoot) * wobble;

    std::array<float, kDriftWaves> waves{}, phases{}, weights{};
    for (int wave = 0; wave < kDriftWaves; ++wave) {
        waves[wave] = Uniform(kDriftWavesAStroke[0], kDriftWavesAStroke[1]);
        phases[wave] = Uniform(0, kTau);
        weights[wave] = Uniform(0.2f, 1);
    }
    const auto wave = [&](float share) {
        float sum = 0;
        for (int index = 0; index < kDriftWaves; ++index)
            sum += weights[index] * std::sin(kTau * waves[index] * share + phases[index]);
        return sum;
    };
    float largest = 0;
    for (int sample = 0; sample <= kDriftSamples; ++sample)
        largest = std::max(largest, std::abs(wave(static_cast<float>(sample) / kDriftSamples)));
    const float driftScale = largest > 0 ? wobble / largest : 0;

    Path path;
    for (int frame = 0; frame <= frames; ++frame) {
        const float share = Progress(frame, frames);
        const auto [onLine, direction] = Along(line, share * (length + overshoot));
        const Vec2 across(-direction.y, direction.x);
        const float found = std::max(0.0f, 1 - share / kFoundTheLine);
        path.emplace_back(onLine + across * driftScale * wave(share) + miss * found + Tremor(frame), 0);
    }
    return path;
}

auto ChildHand::Tap(const Path& line) -> Path {
    NewTremor();
    const Vec2 at = Vec2(line.front()) + InDisc(kStartMiss * wobble);
    Path path;
    for (int frame = 0, frames = Frames(kShortestTap, kLongestTap); frame <= frames; ++frame) {
        // The tremor of a finger that rests is smaller than that of one that moves.
        path.emplace_back(at + Tremor(frame) * 0.2f, 0);
    }
    return path;
}

auto ChildHand::Scribble(const Path& line) -> Path {
    NewTremor();
    const float length = Length(line);
    const auto [middle, direction] = Along(line, length / 2);
    const Vec2 across(-direction.y, direction.x), start = middle + InDisc(kStartMiss * wobble);
    std::vector<Vec2> turns{start};
    const int count = static_cast<int>(Uniform(kFewestTurns, kMostTurns + 1));
    for (int turn = 0; turn < count; ++turn) {
        const float side = turn % 2 ? 1 : -1;
        turns.push_back(middle + direction * Uniform(-kScribbleAlong, kScribbleAlong) * length +
                        across * side * Uniform(0.5f, 1) * (wobble + kFingerWidth));
    }
    const int frames = Frames(kShortestStroke, kLongestStroke);
    Path path;
    for (int frame = 0; frame <= frames; ++frame) {
        const float place = static_cast<float>(frame) / static_cast<float>(frames) * static_cast<float>(count);
        const int leg = std::min(static_cast<int>(place), count - 1);
        path.emplace_back(glm::mix(turns[leg], turns[leg + 1], place - static_cast<float>(leg)) + Tremor(frame), 0);
    }
    return path;
}

}  // namespace pomari::test
