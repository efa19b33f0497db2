/*
 * Turns one fixed table of places into the layout rows of the level lists, ten for each of four
 * subjects. A subject's rows are built the first time GetUIConfig is asked for it, then kept in
 * dicConfig and handed out by reference. The table has no keys: a row is found by its position
 * alone, so the rows must stay grouped by subject and in level order.
 */
#include "lessons/level_list/level_item_service.h"

#include "engine/core/format.h"

namespace pomari::lessons {
namespace {

struct Place {
    const char* armature;
    Vec2 position;
    int plate;
    float animX;
    float animY;
};

// The asset build reads this table too, to make the figures and to lay the road past them.
constexpr Place kPlaces[] = {
    // Pinyin
    {"aiusuzxivu", {-1922, -69}, 1, 0, 78},
    {"asiuuvxzvyu", {-1492, -107}, 1, -7.89f, 80.07f},
    {"iuzivxvty", {-1105.5f, -59}, 1, 6, 114.4f},
    {"iooiafosfw", {-670, -119.2f}, 3, 8.9f, 93.7f},
    {"oaosooiaofi", {-214.2f, -69.2f}, 7, 0, 110.9f},
    {"auivxyvu", {239.8f, -124}, 1, 11.9f, 83},
    {"iausfuiwiscf", {697.1f, -85}, 6, -15.3f, 95},
    {"aosvxvus", {1136.5f, -112.4f}, 1, 0, 87.5f},
    {"asifuixuvi", {1505.2f, -51.9f}, 1, 10, 87.6f},
    {"asfioivoss", {1917, -38}, 1, 0, 110.8f},
    // English
    {"suaifuuauixv", {-1926.6f, -135}, 1, 9.6f, 109.3f},
    {"asvjkxzvks", {-1521, -67}, 1, 0, 91.1f},
    {"asyhvuyxvus", {-1130, -27}, 5, 10.3f, 96.2f},
    {"ausfiyyfvu", {-720, -103.3f}, 1, -10, 99.9f},
    {"asuvusfjjsfkj", {-236.8f, -85.5f}, 1, 0, 95.1f},
    {"asuifvusifiu", {186.6f, -153}, 1, 0, 122},
    {"skcfskvxoi", {633.5f, -88.4f}, 1, 0, 116.9f},
    {"asvuixvuyus", {1074.5f, -76}, 1, 0, 83.1f},
    {"asuuxviiusiu", {1498.4f, -110}, 1, -16.6f, 116.8f},
    {"asifixvivs", {1903.8f, -63}, 1, 0, 117.4f},
    // Chinese characters
    {"asoixuivui", {-1916, -127}, 1, 0, 108.5f},
    {"aoifosifi", {-1524, -95}, 1, 0, 114},
    {"uiasifiiufuw", {-1093.2f, -59.1f}, 1, -7.9f, 102.88f},
    {"asfoifsi", {-690.6f, -97.7f}, 2, -10.9f, 102.3f},
    {"oasfsjkxvh", {-252.7f, -90.7f}, 7, 0, 88.8f},
    {"saiufxytc", {207.3f, -153}, 1, 0, 70.7f},
    {"ioaauisiifa", {632.3f, -89.2f}, 3, -10.5f, 107.4f},
    {"yufcuyasxycvt", {1084.5f, -138}, 3, 0, 92.7f},
    {"auisfvxvtt", {1475.1f, -42}, 3, 6.3f, 130.2f},
    {"uaiscxuyvu", {1952.6f, -118}, 1, -8.2f, 126.8f},
    // Maths
    {"avuyxzufuya", {-1942, -76}, 1, -10.1f, 118.1f},
    {"iuuviausf", {-1522, -65}, 1, 7.9f, 108.4f},
    {"auisfvxvjk", {-1123, -115.1f}, 1, 0, 116.2f},
    {"ausfafyfy", {-698.4f, -89.2f}, 1, 11.53f, 105.95f},
    {"auysvuxuv", {-250, -151.4f}, 1, 0, 146},
    {"asixvioisf", {191.3f, -114.6f}, 1, -8.71f, 84.4f},
    {"auivshsjxg", {726.7f, -58.3f}, 1, 0, 110.4f},
    {"aoiovioioasf", {1225, -105}, 4, 0, 120.1f},
    {"asuivuyxuy", {1640, -156}, 4, -12.3f, 101},
    {"asuifusuvx", {1955, -18}, 4, 13.2f, 105.55f},
};

}  // namespace

// An unknown category gets an entry that stays empty, so `at` throws for it, as it does for
// levelId 0 or 11. Rows are not touched once filled, so the reference stays good as long as the
// service lives.
const LevelItemUIInfo& LevelItemService::GetUIConfig(int categoryId, int levelId) {
    std::vector<LevelItemUIInfo>& rows = dicConfig[categoryId];
    if (rows.empty()) rows = GetItemUIList(categoryId);
    return rows.at(levelId - 1);
}

std::vector<LevelItemUIInfo> LevelItemService::GetItemUIList(int categoryId) {
    if (!HasCategory(categoryId)) return {};
    std::vector<LevelItemUIInfo> rows;
    for (int levelId = 1; levelId <= kLevelCount; ++levelId) {
        // Ten rows per subject: category 2, level 3 gives 1 * 10 + 3 - 1 = 12, the third English
        // row. A category out of range would read outside the table, hence the check above.
        const Place& place = kPlaces[(categoryId - 1) * kLevelCount + levelId - 1];
        // The brace order follows LevelItemUIInfo, where AnimY stands before AnimX, the reverse of
        // Place. Both are floats, so a swap would still build.
        rows.push_back({GetAnimPath(categoryId, levelId), place.armature, Vec3(place.position, 1),
                        GetButtomName(place.plate), place.animY, place.animX});
    }
    return rows;
}

std::string LevelItemService::GetAnimPath(int categoryId, int levelId) {
    return Format("Animations/levelItems/category_{}_{}", categoryId, levelId);
}

// Levels share plates by number: type 1 gives "Sprites/LevelList/levellist_bottom1".
std::string LevelItemService::GetButtomName(int typeId) {
    return Format("Sprites/LevelList/levellist_bottom{}", typeId);
}

}  // namespace pomari::lessons
