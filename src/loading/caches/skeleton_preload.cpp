#include "loading/caches/skeleton_preload.h"

#include <atomic>

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/skeleton/armature_factory.h"
#include "lessons/level_scene_helper.h"
#include "packages/file_util.h"

namespace pomari::loading {
namespace {

std::mutex factoryInUse;
/// A preload belongs to the round in which it began.
std::atomic<int> currentRound = 0;

void LoadListed(const std::string& listPath, const std::string& namePrefix, int round) {
    for (const std::string& line : Split(packages::FileUtil::LoadFile(listPath), '\n')) {
        if (line.find("skeleton.json") == std::string::npos) continue;
        const std::string file = line.substr(1);
        const std::lock_guard lock(factoryInUse);
        if (round != currentRound) return;
        // The factory cuts the extension off itself; cutting twice would break a folder with a dot in its name.
        ArmatureFactory::Shared().LoadSkeleton(file, namePrefix + file.substr(0, file.rfind('.')));
    }
}

void ClearLocked(const std::string& errorText) {
    const std::lock_guard lock(factoryInUse);
    Guard([] { ArmatureFactory::Shared().Clear(); }, errorText);
}

}  // namespace

std::string skeleton_preload::DataName(const std::string& name) {
    return Format("Level{}_{}", lessons::LevelSceneHelper::GameId, name);
}

RoutineOf<bool> skeleton_preload::Load(std::string listPath, std::string errorText) {
    const int round = currentRound;
    co_await RunOnWorker(
        [=, namePrefix = DataName({})] { Guard([&] { LoadListed(listPath, namePrefix, round); }, errorText); });
    co_return round == currentRound;
}

void skeleton_preload::Abandon() { ++currentRound; }

Routine skeleton_preload::ClearFactory(std::string errorText) {
    Abandon();
    co_await RunOnWorker([errorText] { ClearLocked(errorText); });
}

void skeleton_preload::ClearFactory(std::string errorText, std::function<void()> then) {
    Abandon();
    dispatcher::RunAsync([errorText = std::move(errorText), then = std::move(then)] {
        ClearLocked(errorText);
        dispatcher::QueueOnMainThread(then);
    });
}

}  // namespace pomari::loading
