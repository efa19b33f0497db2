#pragma once

#include <string>

#include "engine/core/math.h"

namespace pomari::shell {

/// What every screen and the server clients share: screen measures, who is calling, and a little state that is
/// handed from one screen to the next.
class ApplicationUtil {
public:
    static constexpr float DesignWidth = 1559;
    static Vec2 GetDesignSize() { return {DesignWidth, kDesignHeight}; }

    /// These three keep the value of their first call.
    static float GetScaleFactor();
    static float GetScaleFactorIPad();
    static float GetScaleFactorIPadNoAdjust();
    static bool IsIpad();
    static bool IsLargeScreen();
    static bool IsIphoneX() { return false; }

    static std::string GetPlatform() { return "android"; }
    static std::string GetDevice() { return "mobile"; }
    static int GetChannelId();
    static std::string GetChannelTags();
    /// Seconds that the device's clock runs ahead of the server's.
    static int ServerTimespan();
    static std::string GetDeviceUniqueIdentifier();

    static std::string GetPlaceholder() { return "Sprites/Common/placeholder"; }
    static std::string GetLevelPlaceholder() { return "Sprites/Common/levelplaceholder"; }

    static void GoMainScene(bool clearRes);
    static void GoVideoScene();
    static void GoCupScene();

    /// The numeral for 0 to 20, else the empty text.
    static std::string GetChineseNum(int num);
    static std::string AddFileProtocol(const std::string& path);
    static int GetCategory(int levelId);
    static bool EnablePlayBgAudio();

    /// The home screen's slot that was visited last.
    static inline int LastTimeVisitSchoolIndex = 0;
    /// The level list's spoken guide has been played.
    static inline bool AlreadyLevelListGuide = false;
    /// The day of the year on which a parent last allowed a download over mobile data.
    static inline int AlreadyRemind4GDay = 0;
    /// The page that the web-view scene opens, and the scene it returns to (empty: the level list).
    static inline std::string webviewUrl;
    static inline std::string linkType;
    static inline std::string GoBackForWeb;
};

}  // namespace pomari::shell
