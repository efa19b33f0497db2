/*
 * Decides whether a download may begin on the present network, and turns a failed start into a
 * message for the user. The permission check goes from no network, to a forbidding preference, to
 * the parental gate; the last two apply to a carrier network only. Starting a transfer repeats
 * none of these checks, so whoever starts one must have asked before.
 */
#include "packages/download_helper.h"

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "packages/downlaod_file.h"
#include "packages/file_util.h"
#include "server/app_const.h"
#include "shell/application_util.h"
#include "shell/game_manager.h"
#include "shell/user_default_key.h"

namespace pomari::packages {

using shell::ApplicationUtil;
using shell::GameManager;
using shell::UserDefaultKey;

bool DownloadHelper::CheckPermissions(Callback<void(bool)> actionParentalgate,
                                      Callback<void(const std::string&)> actionAlertMsg, bool noAlert) {
    // Gives false on every path, so that a check can refuse and return in one statement.
    const auto refuse = [&](const std::string& message) {
        if (noAlert) return false;
        if (actionAlertMsg) {
            actionAlertMsg(message);
        } else if (message == server::AppConst::NoNetworkAlertMsg) {
            GameManager::EnsureExists().ShowNetworkAlert(message);
        } else {
            GameManager::EnsureExists().ShowMsg(message);
        }
        return false;
    };
    const Network network = application::Current().network;
    if (network == Network::None) return refuse(server::AppConst::NoNetworkAlertMsg);
    if (network != Network::Carrier) return true;
    // Despite its name, 1 in this preference forbids the download.
    if (Preferences::GetInt(UserDefaultKey::Allow4GDownload) == 1)
        return refuse("当前设置为4G网络环境下，不允许下载！");

    const int today = calendar::Now().dayOfYear;
    // Without a stored value the gate is on. One pass holds for the rest of that day.
    if (Preferences::GetInt(UserDefaultKey::DownloadCheckByParent, 1) != 1 ||
        ApplicationUtil::AlreadyRemind4GDay == today)
        return true;
    if (noAlert) return false;
    const auto passed = [today, actionParentalgate] {
        // Noted before the callback runs, so that a callback that asks again today is not sent to
        // the gate a second time.
        ApplicationUtil::AlreadyRemind4GDay = today;
        actionParentalgate(true);
    };
    GameManager::EnsureExists().ShowParentalgate(
        Unowned{passed}, Unowned{[actionParentalgate] { actionParentalgate(false); }}, "4G环境下载，需要家长验证");
    return false;
}

Handle<_DownloadHandler> DownloadHelper::TryStart(const std::string& url, const std::string& savePath,
                                                  std::string& failure) {
    // An empty handle and an exception are both failures, with different messages. On success
    // `failure` is left as it was.
    try {
        const auto handler = DownlaodFile::_Instance().StartDownload(url, savePath);
        if (!handler) failure = "下载失败，临时文件被占用，请重试下载";
        return handler;
    } catch (const std::exception& error) {
        log::Warning("A download cannot start: {}", error.what());
        failure = FileUtil::CheckDiskFullException(error);
        if (failure.empty()) failure = "下载失败，初始化下载器异常，请重试下载";
        return {};
    }
}

}  // namespace pomari::packages
