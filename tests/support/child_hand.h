#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pomari::test {

/// Writes a character's strokes the way a small child's finger does, from each stroke's middle line and a seed: the
/// right stroke with a drift and a tremor, or one of the wrong kinds that a writing game has to refuse.
class ChildHand {
public:
    using Path = std::vector<Vec3>;

    enum class Kind { Correct, NextStroke, Backwards, Tap, Scribble, Displaced };
    static constexpr std::array kKinds{Kind::Correct, Kind::NextStroke, Kind::Backwards,
                                       Kind::Tap,     Kind::Scribble,   Kind::Displaced};
    static std::string_view Name(Kind kind);

    /// The stroke data's box of 1024 units is drawn 480 pixels wide.
    static constexpr float kBoxUnitsPerWorldUnit = 1024 / 4.8f;

    /// `wobble` is in units of the stroke data's box: the farthest that the finger drifts from the middle line.
    ChildHand(float wobble, uint32_t seed);

    /// The finger's place in each frame, from the press to the release, in world units. `line` is the stroke's middle
    /// line in writing order, and `next` the following stroke's, which only `Kind::NextStroke` needs.
    Path Make(Kind kind, const Path& line, const Path& next = {});

    /// The stroke written as it should be: from a little off its start, wavering, and past its end.
    Path Write(const Path& line);
    /// A press a little off the start, held still for a moment.
    Path Tap(const Path& line);
    /// Back and forth across the middle of the stroke.
    Path Scribble(const Path& line);

private:
    float Uniform(float from, float to);
    Vec2 InDisc(float radius);
    int Frames(float fromSeconds, float toSeconds);
    /// Each stroke trembles at a pace of its own.
    void NewTremor();
    Vec2 Tremor(int frame) const;

    std::mt19937 random;
    float wobble;  ///< In world units.
    Vec2 tremorHertz{0}, tremorPhase{0};
};

}  // namespace pomari::test
