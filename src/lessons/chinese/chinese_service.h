#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"

namespace pomari::lessons {

/// The fixed names of the Chinese lesson. All but the first are followed by a number or an entry.
struct ChineseAppConst {
    static constexpr const char* LevelModuleName = "Game";
    static constexpr const char* LessonVideoName = "lesson_";
    static constexpr const char* WriteSceneName = "writescene_";
    static constexpr const char* PractiseSceneName = "practisescene_";
    static constexpr const char* GameSceneName = "scene_";
};

/// One character of a lesson.
struct ChineseInfo {
    int wordId = 0;
    std::string word;
};

/// The characters of a Chinese lesson, and the names of their practice scenes.
class ChineseService : public Singleton<ChineseService> {
public:
    static constexpr int kCharacterCount = 5;

    static ChineseService& GetInstance() { return getInstance(); }

    static std::vector<ChineseInfo> GetChineseByLevelId(int levelId);
    /// `position` counts from 1. Empty when the lesson's "config.txt" has no such entry.
    std::string GetPractiseSceneName(int levelId, int position);
    /// Until this is called, the entries that were read first answer for every lesson.
    void ClearCache() { arrConfig.clear(); }

private:
    void GetPractiseConfig(int levelId);

    std::vector<std::string> arrConfig;
};

}  // namespace pomari::lessons
