/*
 * Gives the characters of a lesson from a fixed list, and the names of its practice scenes from a
 * comma-separated file that is read when first needed and then kept.
 */
#include "lessons/chinese/chinese_service.h"

#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "packages/recommend_res_service.h"

namespace pomari::lessons {

std::vector<ChineseInfo> ChineseService::GetChineseByLevelId(int /*levelId*/) {
    return {{1, "一"}, {2, "二"}, {3, "三"}, {4, "人"}, {5, "个"}};
}

std::string ChineseService::GetPractiseSceneName(int levelId, int position) {
    // A missing or empty file leaves the list empty, so the next call tries to read it again.
    if (arrConfig.empty()) GetPractiseConfig(levelId);
    // Positions below 1 count as the first. With "3,7" in the file, position 2 gives
    // "practisescene_7" and position 3 an empty name.
    const int index = std::max(position - 1, 0);
    return index < std::ssize(arrConfig) ? ChineseAppConst::PractiseSceneName + arrConfig[index] : "";
}

void ChineseService::GetPractiseConfig(int levelId) {
    const std::string path = packages::RecommendResService::getInstance().GetPractisePath(levelId) + "config.txt";
    // Line ends at the end of the file are cut off below, or they would become part of the last
    // scene's name.
    std::string text = files::Read(path).value_or("");
    while (text.ends_with('\n') || text.ends_with('\r')) text.pop_back();
    if (!text.empty()) arrConfig = Split(text, ',');
}

}  // namespace pomari::lessons
