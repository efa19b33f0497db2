/*
 * Answers questions about the screen, the device and the channel, switches scenes and does small
 * conversions. It creates no objects: the values come from the engine, from AppConst and from
 * Preferences. The channel and the time span are those that AndroidBridgeBehaviour::SetUserInfo
 * stored, so they follow the host's data only after that call.
 */
#include "shell/application_util.h"

#include <algorithm>
#include <array>

#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "server/app_const.h"
#include "shell/game_manager.h"
#include "shell/user_default_key.h"

namespace pomari::shell {
namespace {

constexpr std::array arrChineseNum{"零",   "一",   "二",   "三",   "四",   "五",   "六",   "七",   "八",   "九",  "十",
                                   "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十"};
constexpr float kTabletScale = 0.8f;
/// The shorter side of a tablet is more than this part of the longer one.
constexpr float kTabletShape = 0.68f;
constexpr int kLargeScreenHeight = 1080;
constexpr int kLevelsPerCategory = 5;
constexpr int kCategories = 4;

}  // namespace

float ApplicationUtil::GetScaleFactor() {
    static const float scaleFactor = screen::DesignScale();
    return scaleFactor;
}

float ApplicationUtil::GetScaleFactorIPad() {
    // Differs from the other two factors only on a tablet, where the design scale is multiplied by
    // 0.8.
    static const float scaleFactorIPad = screen::DesignScale() * (IsIpad() ? kTabletScale : 1);
    return scaleFactorIPad;
}

float ApplicationUtil::GetScaleFactorIPadNoAdjust() {
    static const float scaleFactorIPadNoAdjust = screen::DesignScale();
    return scaleFactorIPadNoAdjust;
}

bool ApplicationUtil::IsIpad() {
    const Vec2 size = screen::Size();
    // Dividing the shorter side by the longer makes the result the same in both orientations. 2048
    // by 1536 gives 0.75, a tablet; 1920 by 1080 gives about 0.56, not one.
    return std::min(size.x, size.y) / std::max(size.x, size.y) > kTabletShape;
}

bool ApplicationUtil::IsLargeScreen() { return screen::Height() >= kLargeScreenHeight; }

int ApplicationUtil::GetChannelId() { return server::AppConst::channel_id_Android; }

std::string ApplicationUtil::GetChannelTags() { return server::AppConst::ChannelTag_Android; }

int ApplicationUtil::ServerTimespan() { return Preferences::GetInt(UserDefaultKey::TimeSpan); }

std::string ApplicationUtil::GetDeviceUniqueIdentifier() {
    static const std::string deviceIdentifier = application::DeviceIdentifier();
    return deviceIdentifier;
}

void ApplicationUtil::GoMainScene(bool /*clearRes*/) {
    // The back button belongs to the manager, which outlives the scene, so it has to be hidden
    // explicitly. A GameManager must exist already, because Instance only looks for one and does
    // not create it.
    GameManager::Instance()->HideBtnBack();
    Scene::Load("MainLoadingScene");
}

void ApplicationUtil::GoVideoScene() { Scene::Load("VideoScene"); }

void ApplicationUtil::GoCupScene() { Scene::Load("CupScene"); }

std::string ApplicationUtil::GetChineseNum(int num) {
    return num >= 0 && num < std::ssize(arrChineseNum) ? arrChineseNum[num] : "";
}

std::string ApplicationUtil::AddFileProtocol(const std::string& path) {
    // Paths inside the asset folder stay as they are; others get the file prefix.
    return path.starts_with(application::Current().assetFolder) ? path : server::AppConst::FileProtocolAndroid + path;
}

int ApplicationUtil::GetCategory(int levelId) {
    // Five levels form a category: 5 gives 4 / 5 + 1 = 1, and 6 gives 5 / 5 + 1 = 2. Levels below
    // 1 count as 1, and from 16 on the result stays 4.
    return std::min((std::max(levelId, 1) - 1) / kLevelsPerCategory + 1, kCategories);
}

// Only a stored 1 turns the music off.
bool ApplicationUtil::EnablePlayBgAudio() { return Preferences::GetInt(UserDefaultKey::BgAudioIndex) != 1; }

}  // namespace pomari::shell
