/*
 * Parses the text of a skeleton file into armatures, replacing the names by which its parts refer
 * to each other with indices. `Parse` hands each armature to `ReadArmature`, which reads bones,
 * then slots, then animations, as each may refer to those before. The readers throw on a wrong
 * word, an undefined name or a broken bound, so the playing code can use indices and keys
 * unchecked. One set of tallies runs through the whole parse.
 */
#include "engine/skeleton/skeleton_data.h"

#include <unordered_map>

#include "engine/core/json_values.h"

namespace pomari {
namespace {

using namespace json_values;

// The position of a word here becomes the enum's value, so both lists follow the order of their
// enums: "back" is at 4, as is `KeyEase::Back`.
constexpr std::array<std::string_view, kBoneChannelCount> kChannelNames{"x",      "y",      "rotation",
                                                                        "scaleX", "scaleY", "alpha"};
constexpr std::array<std::string_view, 6> kEaseNames{"smooth", "linear", "in", "out", "back", "hold"};

template <class Enum>
Enum ReadChoice(const auto& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw Error("unknown word \"{}\"", name);
    return static_cast<Enum>(found - names.begin());
}

/// Where each name of a list is, so that a long list is not searched for each name that refers to it. The names of a
/// list are the keys of one object, and so differ.
class NameIndex {
public:
    int Add(const std::string& name) {
        // The index is the number of names so far, which matches the place in the vector only if
        // each element pushed there is also added here, in the same order.
        const int index = static_cast<int>(indices.size());
        indices.emplace(name, index);
        return index;
    }

    int Require(const std::string& name) const {
        const auto found = indices.find(name);
        if (found == indices.end()) throw Error("\"{}\" is not defined", name);
        return found->second;
    }

private:
    std::unordered_map<std::string, int> indices;
};

/// How many of one kind a file has held so far, which may not pass its bound.
class Tally {
public:
    Tally(int limit, std::string_view kind) : limit(limit), kind(kind) {}

    void Add() {
        // With a limit of 3, the third call passes and the fourth throws. Callers add before they
        // store, so a huge file is stopped while it is being read.
        if (++count > limit) throw Error("a skeleton file may hold at most {} {}", limit, kind);
    }

private:
    int count = 0;
    int limit;
    std::string_view kind;
};

// Shared by the armatures of a file: the bounds hold for their sum, not for each one.
struct Tallies {
    Tally armatures{SkeletonData::kMaxArmatures, "armatures"};
    Tally bones{SkeletonData::kMaxBones, "bones"};
    Tally slots{SkeletonData::kMaxSlots, "slots"};
    Tally displays{SkeletonData::kMaxDisplays, "displays"};
    Tally animations{SkeletonData::kMaxAnimations, "animations"};
    Tally tracks{SkeletonData::kMaxTracks, "tracks"};
    Tally keys{SkeletonData::kMaxKeys, "keys"};
};

/// The names of an armature's bones, its slots and each slot's displays, as far as they are read.
struct ArmatureNames {
    NameIndex bones;
    NameIndex slots;
    std::vector<NameIndex> displays;
};

template <class Read>
auto Required(const Json& object, const char* key, Read read) {
    if (!ExpectObject(object).contains(key)) throw Error("\"{}\" is missing", key);
    return At(key, [&] { return read(object[key]); });
}

template <class T, class Read>
T Optional(const Json& object, const char* key, Read read, T fallback) {
    // The fallback stands in for a missing key only. A null that is present goes to `read`, which
    // is how "show" can ask for no display.
    return ExpectObject(object).contains(key) ? Required(object, key, read) : fallback;
}

/// Calls `read(name, value)` for each member of an object.
template <class Read>
void ForEach(const Json& object, Read read) {
    for (const auto& member : ExpectObject(object).items()) {
        At(member.key(), [&] { read(member.key(), member.value()); });
    }
}

template <class Read>
void ForEachIn(const Json& object, const char* key, Read read) {
    if (ExpectObject(object).contains(key)) At(key, [&] { ForEach(object[key], read); });
}

template <class Key, class Read>
std::vector<Key> ReadKeys(Tallies& tallies, const Json& json, Read read) {
    tallies.tracks.Add();
    std::vector<Key> keys;
    for (const Json& key : ExpectList(json)) {
        tallies.keys.Add();
        // Has to come before `key[0]` here and `key[1]` in the readers.
        if (ExpectList(key).size() < 2) throw Error("expected keys of the form [time, value]");
        keys.push_back(read(ReadFloat(key[0]), key));
    }
    // Keys may share a time, and the last of them then counts from that time on. An empty list is
    // refused because `At` of both tracks reads a key without checking.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) throw Error("expected keys in order of time");
    return keys;
}

int ReadDisplay(const NameIndex& displays, const Json& json) {
    return json.is_null() ? kNoDisplay : displays.Require(ReadText(json));
}

BoneData ReadBone(const ArmatureNames& names, const std::string& name, const Json& json) {
    // Only bones read earlier are known here, so a parent's index is below its child's, as
    // `Pose::Place` needs. A bone cannot name itself either, since its name is added after this
    // returns.
    const auto readParent = [&](const Json& parent) { return names.bones.Require(ReadText(parent)); };
    return {name, Optional(json, "parent", readParent, -1), Optional(json, "position", ReadVec2, Vec2(0)),
            Optional(json, "rotation", ReadFloat, 0.0f), Optional(json, "scale", ReadVec2, Vec2(1))};
}

SlotData ReadSlot(Tallies& tallies, ArmatureNames& names, const std::string& name, const Json& json) {
    const Vec2 center = Optional(json, "center", ReadVec2, Vec2(0));
    // A center of (10, 0) and a size of (4, 6) give a box from (8, -3) to (12, 3).
    const Vec2 half = Required(json, "size", ReadVec2) / 2.0f;
    SlotData slot{name, names.bones.Require(Required(json, "bone", ReadText)), {center - half, center + half}};
    // Each slot gets an entry, even without displays, so that `names.displays` can be indexed by
    // slot. The reference stays valid because the vector does not grow again before this returns.
    NameIndex& displays = names.displays.emplace_back();
    ForEachIn(json, "displays", [&](const std::string& display, const Json& region) {
        tallies.displays.Add();
        slot.displays.push_back({display, ReadText(region)});
        displays.Add(display);
    });
    const auto readShown = [&](const Json& shown) { return ReadDisplay(displays, shown); };
    // Without "show" the slot starts with its first display, if it has one.
    slot.shown = Optional(json, "show", readShown, slot.displays.empty() ? kNoDisplay : 0);
    return slot;
}

BoneTrack::Key ReadBoneKey(float time, const Json& key) {
    // The third element is optional, and a key of just time and value moves smoothly to the next.
    const KeyEase ease = key.size() > 2 ? ReadChoice<KeyEase>(kEaseNames, ReadText(key[2])) : KeyEase::Smooth;
    return {time, ReadFloat(key[1]), ease};
}

AnimationData ReadAnimation(Tallies& tallies, const ArmatureNames& names, const std::string& name, const Json& json) {
    AnimationData animation{name, Required(json, "duration", ReadFloat), Optional(json, "playCount", ReadInt, 1),
                            Optional(json, "blend", ReadFloat, 0.0f)};
    // `Armature` takes a negative count as a request for the animation's own, so the data may not
    // hold one. 0 is allowed and loops.
    if (animation.duration < 0 || animation.playCount < 0) throw Error("a duration or play count is negative");

    ForEachIn(json, "bones", [&](const std::string& bone, const Json& channels) {
        ForEach(channels, [&](const std::string& channel, const Json& keys) {
            animation.boneTracks.push_back({names.bones.Require(bone), ReadChoice<BoneChannel>(kChannelNames, channel),
                                            ReadKeys<BoneTrack::Key>(tallies, keys, ReadBoneKey)});
        });
    });
    ForEachIn(json, "slots", [&](const std::string& slotName, const Json& keys) {
        const int slot = names.slots.Require(slotName);
        const auto readKey = [&](float time, const Json& key) {
            // Display names are looked up among those of this slot, so two slots may use the same
            // name for different pictures.
            return SlotTrack::Key{time, ReadDisplay(names.displays[slot], key[1])};
        };
        animation.slotTracks.push_back({slot, ReadKeys<SlotTrack::Key>(tallies, keys, readKey)});
    });
    return animation;
}

ArmatureData ReadArmature(Tallies& tallies, const std::string& armatureName, const Json& json) {
    tallies.armatures.Add();
    ArmatureData armature{armatureName};
    ArmatureNames names;
    // The order of these three blocks matters, not that of the sections in the file: slots name
    // bones, and animations name both.
    ForEachIn(json, "bones", [&](const std::string& name, const Json& value) {
        tallies.bones.Add();
        armature.bones.push_back(ReadBone(names, name, value));
        names.bones.Add(name);
    });
    ForEachIn(json, "slots", [&](const std::string& name, const Json& value) {
        tallies.slots.Add();
        armature.slots.push_back(ReadSlot(tallies, names, name, value));
        names.slots.Add(name);
    });
    ForEachIn(json, "animations", [&](const std::string& name, const Json& value) {
        tallies.animations.Add();
        armature.animations.push_back(ReadAnimation(tallies, names, name, value));
    });
    return armature;
}

}  // namespace

SkeletonData SkeletonData::Parse(std::string_view text) {
    SkeletonData data;
    Tallies tallies;
    ForEachIn(ParseJson(text, kMaxValues), "armatures", [&](const std::string& name, const Json& json) {
        data.armatures.push_back(ReadArmature(tallies, name, json));
    });
    // Lets `Armature::SetFigure` take index 0 when it is given no name.
    if (data.armatures.empty()) throw Error("there is no armature");
    return data;
}

}  // namespace pomari
