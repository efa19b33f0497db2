#include "loading/caches/skeleton_cache_spell.h"

#include "lessons/level_scene_helper.h"
#include "loading/messenger.h"
#include "loading/msg_const.h"
#include "packages/path_helper.h"

namespace pomari::loading {

using lessons::LevelSceneHelper;

bool SkeletonCacheSpell::CacheExist() const { return successLoadId == LevelSceneHelper::GameId; }

Routine SkeletonCacheSpell::LoadData() {
    const std::string list = packages::PathHelper::GetResourceFilePath(LevelSceneHelper::GameId, "files.txt");
    if (co_await skeleton_preload::Load(list, "SkeletonCacheSpell_RunAsync异常"))
        successLoadId = LevelSceneHelper::GameId;
    Messenger<>::Broadcast(MsgConst::LoadSkeletonDataComplete);
}

}  // namespace pomari::loading
