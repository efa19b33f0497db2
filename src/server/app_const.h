#pragma once

#include <string>

namespace pomari::server {

/// The constants that tell the servers who is calling. Addresses and salts come from the deployment settings.
struct AppConst {
    /// Takes the deployment settings over. Called once, before the first scene.
    static void LoadSettings();

    static constexpr int ApplicationId = 2;
    static constexpr const char* AppId = "pomari";
    static constexpr const char* FileProtocol = "file:///";
    static constexpr const char* FileProtocolAndroid = "file://";
    static constexpr const char* NoNetworkAlertMsg = "网络不好，请联系家长。";
    static constexpr int channel_id_iPhone = 1;
    static constexpr int channel_id_iPad = 1;

    static inline std::string ApiHost;
    static inline std::string ApiEnglishHost;
    static inline std::string CommonHost;
    static inline std::string CommonSecret;
    static inline std::string TestMobile;
    static inline std::string ChannelTag_iPhone;
    static inline std::string ChannelTag_iPad;

    // The host may replace these at start-up.
    static inline std::string ChannelTag_Android;
    static inline int channel_id_Android = 2;
    static inline std::string DeviceBrand;
    static inline bool IsUpLoadException = true;
};

}  // namespace pomari::server
