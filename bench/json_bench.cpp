/*
 * Builds long JSON texts in memory and times how the app's own readers take them in. The level
 * list is read from a server's reply and then serves again as the list that the level service
 * keeps, so the last measurement depends on the first. Each result's size is checked before its
 * time is reported, because a reader that gave up early would otherwise look fast.
 */
#include "benchmark.h"
#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/skeleton/skeleton_data.h"
#include "packages/path_helper.h"
#include "server/json_data_helper.h"
#include "server/level_service.h"
#include "server/records/level_info.h"

namespace pomari::bench {
namespace {

constexpr int kLevels = 100'000;
constexpr int kCategory = 1;
constexpr int kKeys = 100'000;
// The integer division rounds down, so the keys of the whole chain stay within `kMaxKeys`.
constexpr int kChainBones = SkeletonData::kMaxBones;
/// Each bone's rotation has as many keys as the bounds allow for all of them.
constexpr int kKeysPerBone = SkeletonData::kMaxKeys / kChainBones;

/// A server's reply with a subject's level list, each level with fields that the app does not read as well.
std::string LevelListReply() {
    // Commas go before the entries, except the first, so the array has no trailing one. Doubled
    // braces come out of `Format` as single ones.
    std::string levels;
    for (int id = 1; id <= kLevels; ++id) {
        levels += Format(R"({}{{"game_id":{},"category_id":{},"name":"第{}关 小动物们的新家",)"
                         R"("cover":"https://cdn.pomari.example/levels/{}/cover.png?v=5d41402a",)"
                         R"("updated_at":"2026-12-30 08:00:00","status":1}})",
                         id == 1 ? "" : ",", id, kCategory, id, id);
    }
    return Format(R"({{"err_code":0,"err_msg":"","data":[{}]}})", levels);
}

std::string ObjectOfKeys() {
    std::string members;
    for (int key = 0; key < kKeys; ++key) members += Format(R"({}"key{}":{})", key == 0 ? "" : ",", key, key);
    return "{" + members + "}";
}

/// One armature at the bounds of a skeleton file, whose bones hang each from the one before and turn.
std::string SkeletonOfAChain() {
    // Bone 2 becomes "b2" with the parent "b1". As `b0` has no parent, the chain is as deep as it
    // has bones.
    std::string bones = R"("b0":{})", keys, tracks;
    for (int bone = 1; bone < kChainBones; ++bone) bones += Format(R"(,"b{}":{{"parent":"b{}"}})", bone, bone - 1);
    // Key 3 becomes [3,30]. The list is written once and used for the track of each bone.
    for (int key = 0; key < kKeysPerBone; ++key) keys += Format(R"({}[{},{}])", key == 0 ? "" : ",", key, key * 10);
    for (int bone = 0; bone < kChainBones; ++bone) {
        tracks += Format(R"({}"b{}":{{"rotation":[{}]}})", bone == 0 ? "" : ",", bone, keys);
    }
    // The last key is at `kKeysPerBone - 1`, so the duration ends one unit after it.
    return Format(
        R"({{"armatures":{{"chain":{{"bones":{{{}}},"animations":{{"turn":{{"duration":{},"bones":{{{}}}}}}}}}}}}})",
        bones, kKeysPerBone, tracks);
}

const Benchmark kJson("json", "Long JSON texts: a level list, an object of many keys, a skeleton", [](Engine&) {
    // The text is made outside the timed call, so that building it does not count.
    const std::string reply = LevelListReply();
    std::vector<server::LevelInfo> list;
    const double read =
        Milliseconds([&] { list = server::JsonDataHelper::GetModelList<server::LevelInfo>(true, reply).Data; });
    if (list.size() != kLevels) throw Error("The level list was not read");
    Report(Format("A reply of {} levels ({:.0f} MB), read", kLevels, reply.size() / 1e6), read, "ms", "< 500");

    const std::string object = ObjectOfKeys();
    Json parsed;
    const double keys = Milliseconds([&] { parsed = ParseJson(object); });
    if (parsed.size() != kKeys) throw Error("The object was not read");
    Report(Format("An object of {} keys, parsed", kKeys), keys, "ms", "< 100");

    const std::string chain = SkeletonOfAChain();
    SkeletonData skeleton;
    const double bones = Milliseconds([&] { skeleton = SkeletonData::Parse(chain); });
    if (skeleton.armatures.at(0).bones.size() != kChainBones) throw Error("The skeleton was not read");
    Report(Format("A skeleton of a chain of {} bones with {} keys, read", kChainBones, kChainBones * kKeysPerBone),
           bones, "ms", "< 100");

    packages::PathHelper::InitPath();
    server::LevelService::getInstance().SetList(list, kCategory);
    // Drops the instance that was just given the list, so that the timed call has to go through a
    // new one. The category asked for must be the one it was stored under.
    server::LevelService::DestoryInstance();
    const double kept = Milliseconds([&] { list = server::LevelService::getInstance().GetList(kCategory); });
    if (list.size() != kLevels) throw Error("The kept level list was not read");
    Report(Format("The kept list of {} levels, read at a start", kLevels), kept, "ms", "< 250");
});

}  // namespace
}  // namespace pomari::bench
