#pragma once

#include <string>

namespace pomari::loading {

/// The names of the app's own bus messages. "Main_" lets their listeners outlive a lesson.
struct MsgConst {
    static constexpr const char* SetPortrait = "Main_SetPortrait";
    static constexpr const char* LoadAssemblyComplete = "Main_LoadAssemblyComplete";        ///< (path)
    static constexpr const char* LoadAssemblyFail = "Main_LoadAssemblyFail";                ///< (path, error)
    static constexpr const char* LoadAssetBundleComplete = "Main_LoadAssetBundleComplete";  ///< (path)
    static constexpr const char* LoadAssetBundleFail = "Main_LoadAssetBundleFail";          ///< (path)
    static constexpr const char* LoadSceneBundleComplete = "Main_LoadSceneBundleComplete";  ///< (path)
    static constexpr const char* LoadSceneBundleFail = "Main_LoadSceneBundleFail";          ///< (path)
    static constexpr const char* LoadSkeletonDataComplete = "Main_LoadSkeletonDataComplete";
    static constexpr const char* LoadAllResourceComplete = "Main_LoadAllResourceComplete";
    static constexpr const char* LoadSceneComplete = LoadAllResourceComplete;
    static constexpr const char* FinishShowTransition = "Main_FinishShowTransition";
    static constexpr const char* StopLevelQueue = "Main_StopLevelQueue";
    static constexpr const char* ReloadDownload = "Main_ReloadDownload";  ///< (module name, item id)
    static constexpr const char* PauseVideo = "Main_PauseVideo";
    static constexpr const char* ResetVideo = "Main_ResetVideo";
};

/// How a load or queue step ended: the message for the user, empty on success.
struct MsgEventArgs {
    std::string Msg;
};

}  // namespace pomari::loading
