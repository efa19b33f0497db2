#include "engine/skeleton/skeleton_data.h"

#include "engine/core/json_values.h"

namespace pomari {
namespace {

using namespace json_values;

constexpr std::array<std::string_view, kBoneChannelCount> kChannelNames{"x",      "y",      "rotation",
                                                                        "scaleX", "scaleY", "alpha"};
constexpr std::array<std::string_view, 6> kEaseNames{"smooth", "linear", "in", "out", "back", "hold"};

template <class Enum>
Enum ReadChoice(const auto& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw Error("unknown word \"{}\"", name);
    return static_cast<Enum>(found - names.begin());
}

template <class Named>
int RequireName(const std::vector<Named>& list, const std::string& name) {
    const int index = IndexOfName(list, name);
    if (index < 0) throw Error("\"{}\" is not defined", name);
    return index;
}

template <class Read>
auto Required(const Json& object, const char* key, Read read) {
    if (!ExpectObject(object).contains(key)) throw Error("\"{}\" is missing", key);
    return At(key, [&] { return read(object[key]); });
}

template <class T, class Read>
T Optional(const Json& object, const char* key, Read read, T fallback) {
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
std::vector<Key> ReadKeys(const Json& json, Read read) {
    std::vector<Key> keys;
    for (const Json& key : ExpectList(json)) {
        if (ExpectList(key).size() < 2) throw Error("expected keys of the form [time, value]");
        keys.push_back(read(ReadFloat(key[0]), key));
    }
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) throw Error("expected keys in order of time");
    return keys;
}

int ReadDisplay(const SlotData& slot, const Json& json) {
    return json.is_null() ? kNoDisplay : RequireName(slot.displays, ReadText(json));
}

BoneData ReadBone(const ArmatureData& armature, const std::string& name, const Json& json) {
    const auto readParent = [&](const Json& parent) { return RequireName(armature.bones, ReadText(parent)); };
    return {name, Optional(json, "parent", readParent, -1), Optional(json, "position", ReadVec2, Vec2(0)),
            Optional(json, "rotation", ReadFloat, 0.0f), Optional(json, "scale", ReadVec2, Vec2(1))};
}

SlotData ReadSlot(const ArmatureData& armature, const std::string& name, const Json& json) {
    const Vec2 center = Optional(json, "center", ReadVec2, Vec2(0));
    const Vec2 half = Required(json, "size", ReadVec2) / 2.0f;
    SlotData slot{name, RequireName(armature.bones, Required(json, "bone", ReadText)), {center - half, center + half}};
    ForEachIn(json, "displays", [&](const std::string& display, const Json& region) {
        slot.displays.push_back({display, ReadText(region)});
    });
    const auto readShown = [&](const Json& shown) { return ReadDisplay(slot, shown); };
    slot.shown = Optional(json, "show", readShown, slot.displays.empty() ? kNoDisplay : 0);
    return slot;
}

BoneTrack::Key ReadBoneKey(float time, const Json& key) {
    const KeyEase ease = key.size() > 2 ? ReadChoice<KeyEase>(kEaseNames, ReadText(key[2])) : KeyEase::Smooth;
    return {time, ReadFloat(key[1]), ease};
}

AnimationData ReadAnimation(const ArmatureData& armature, const std::string& name, const Json& json) {
    AnimationData animation{name, Required(json, "duration", ReadFloat), Optional(json, "playCount", ReadInt, 1),
                            Optional(json, "blend", ReadFloat, 0.0f)};
    if (animation.duration < 0 || animation.playCount < 0) throw Error("a duration or play count is negative");

    ForEachIn(json, "bones", [&](const std::string& bone, const Json& channels) {
        ForEach(channels, [&](const std::string& channel, const Json& keys) {
            animation.boneTracks.push_back({RequireName(armature.bones, bone),
                                            ReadChoice<BoneChannel>(kChannelNames, channel),
                                            ReadKeys<BoneTrack::Key>(keys, ReadBoneKey)});
        });
    });
    ForEachIn(json, "slots", [&](const std::string& slotName, const Json& keys) {
        const int slot = RequireName(armature.slots, slotName);
        const auto readKey = [&](float time, const Json& key) {
            return SlotTrack::Key{time, ReadDisplay(armature.slots[slot], key[1])};
        };
        animation.slotTracks.push_back({slot, ReadKeys<SlotTrack::Key>(keys, readKey)});
    });
    return animation;
}

ArmatureData ReadArmature(const std::string& armatureName, const Json& json) {
    ArmatureData armature{armatureName};
    const auto readAll = [&](const char* key, auto& list, auto read) {
        ForEachIn(json, key,
                  [&](const std::string& name, const Json& value) { list.push_back(read(armature, name, value)); });
    };
    readAll("bones", armature.bones, ReadBone);
    readAll("slots", armature.slots, ReadSlot);
    readAll("animations", armature.animations, ReadAnimation);
    return armature;
}

}  // namespace

SkeletonData SkeletonData::Parse(std::string_view text) {
    SkeletonData data;
    ForEachIn(ParseJson(text), "armatures",
              [&](const std::string& name, const Json& json) { data.armatures.push_back(ReadArmature(name, json)); });
    if (data.armatures.empty()) throw Error("there is no armature");
    return data;
}

}  // namespace pomari
