#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/singleton.h"

namespace pomari::lessons {

/// Where a level's item stands on the strip, and what it shows.
struct LevelItemUIInfo {
    std::string AnimPath;
    std::string ArmatureName;
    Vec3 Position;
    std::string BottomName;
    /// The figure's place in the item; 0 keeps the template's.
    float AnimY;
    float AnimX;
};

/// The layout of each subject's level list.
class LevelItemService : public Singleton<LevelItemService> {
public:
    static constexpr int kLevelCount = 10;

    static bool HasCategory(int categoryId) { return categoryId >= 1 && categoryId <= 4; }
    /// `levelId` is the place, from 1. Throws when there is no such row.
    const LevelItemUIInfo& GetUIConfig(int categoryId, int levelId);

    static std::vector<LevelItemUIInfo> GetItemUIList(int categoryId);
    static std::string GetAnimPath(int categoryId, int levelId);
    static std::string GetButtomName(int typeId);

private:
    std::map<int, std::vector<LevelItemUIInfo>> dicConfig;
};

}  // namespace pomari::lessons
