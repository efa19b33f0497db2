#pragma once

namespace pomari::shell {

/// The keys of the saved preferences.
struct UserDefaultKey {
    /// Seconds that the device's clock runs ahead of the server's.
    static constexpr const char* TimeSpan = "UserDefault_TimeSpan";
    static constexpr const char* LoginType = "UserDefaultKey_LoginType";
    static constexpr const char* Enable4GBgDownload = "UserDefaultKey_Enable4GBgDownload";
    static constexpr const char* GPS_Latitude = "UserDefaultKey_GPS_Latitude";
    static constexpr const char* GPS_Longitude = "UserDefaultKey_GPS_Longitude";
    static constexpr const char* LaunchTime = "UserDefaultKey_LaunchTime";

    static constexpr const char* LastPlayDay = "UserDefaultKey_LastPlayDay";
    static constexpr const char* TotalPlayTime = "UserDefaultKey_TotalPlayTime";
    static constexpr const char* InRest = "UserDefaultKey_InRest";
    static constexpr const char* BeginRestTime = "UserDefaultKey_BeginRestTime";
    static constexpr const char* PlayNewLevelDay = "UserDefaultKey_PlayNewLevelDay_";
    static constexpr const char* RestMinute = "UserDefaultKey_RestMinute";

    static constexpr const char* UserId = "kUserDefaultsKey_UserId";
    /// A key of the protected storage, not of the plain preferences.
    static constexpr const char* UserToken = "kUserDefaultsKey_UserToken";
    static constexpr const char* Nickname = "kUserDefaultsKey_Nickname";
    static constexpr const char* Avatar = "kUserDefaultsKey_Avatar";
    static constexpr const char* Guest = "kUserDefaultsKey_Guest";
    static constexpr const char* Gender = "kUserDefaultsKey_Gender";
    /// Followed by "_" and the user id.
    static constexpr const char* CompleteTaskDay = "kUserDefaultsKey_CompleteTaskDay_Game";

    static constexpr const char* IsChinaClient = "UserDefault_IsChinaClient";
    static constexpr const char* FirstInstallTime = "UserDefault_FirstInstallTime";
    static constexpr const char* AlreadyLaunchSchool = "UserDefault_AlreadyLaunchSchool";

    static constexpr const char* DownloadAllow4G = "kUserDefault_Download_Allow4G";
    static constexpr const char* Allow4GDownload = "kUserDefault_Allow4GDownload";
    static constexpr const char* DownloadCheckByParent = "kUserDefault_DownloadCheckByParent";
    static constexpr const char* PassTeaching = "kUserDefault_PassTeaching";
    /// 1 switches the background music off.
    static constexpr const char* BgAudioIndex = "kUserDefault_BgAudioIndex";
};

/// What the more-apps page remembers.
struct UserDefaultKeyMoreApp {
    /// The preference that holds the page to open first, from 1.
    static constexpr const char* MainNewScenePageIndex = "MainNewScenePageIndex";
    /// 1 once the page has greeted the child in this process.
    static inline int MainNewSayHi = 0;
};

}  // namespace pomari::shell
