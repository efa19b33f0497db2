/*
 * Answers the calls that the app makes to the phone by name, from the configuration or by showing
 * a panel where a phone would leave the app. `Call` compares names one after another: the first
 * few return a value, and the rest act and return an empty string. Answers meant for a certain
 * screen go out as messages to a scene object named by the caller or fixed here. Queries and
 * installs share the configuration's list of packages, so an install made from the panel shows in
 * later queries.
 */
#include "host/desktop_host.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "shell/account/mobile_login.h"

namespace pomari::host {

std::string DesktopHost::Call(const std::string& method, const std::vector<std::string>& arguments) {
    if (method == "getUserInfo") return configuration.startup;
    if (method == "isNeedUpLoadException" || method == "isRobotNeedMoreApp") return "true";
    // `at` makes a call with too few arguments throw `std::out_of_range` instead of reading past
    // the end.
    if (method == "isInstallPackageName" || method == "IsInstalled") return Format("{}", IsInstalled(arguments.at(0)));

    if (method == "finishActivity") {
        application::Quit();
    } else if (method == "androidLog") {
        log::Info("{}", arguments.at(0));
    } else if (method == "IsAppInstalled") {
        // `{:d}` writes the bool as 1 or 0, so an installed package with "7" as the third argument
        // is answered with "1&7".
        Send(arguments.at(0), "BackIsInstallation", Format("{:d}&{}", IsInstalled(arguments.at(1)), arguments.at(2)));
    } else if (method == "GoToScore") {
        ShowApp(arguments.at(0), arguments.at(1));
    } else if (method == "activityUtilsInvoke" && arguments.at(0) == "goToScore") {
        ShowApp(arguments.at(1), arguments.at(2));
    } else if (method == "activityUtilsInvoke" && arguments.at(0) == "checkAppsInstall") {
        // Index 0 holds the name of the inner call, so the packages start at 1. A package that is
        // not installed gets no message.
        for (size_t index = 1; index < arguments.size(); ++index) {
            if (IsInstalled(arguments[index])) Send("AppListUi", "InstallAppReceiverBroadcast", arguments[index]);
        }
    } else if (method == "showLogin") {
        // The login may end after this call has returned, so the callback holds its own copy of
        // the receiver's name.
        shell::MobileLogin::Open(Unowned{[receiver = arguments.at(0)](bool signedIn) {
            Send(receiver, signedIn ? "LoginSuccessCallback" : "CloseLoginCallback", "");
        }});
    } else if (method == "WXLaunchMiniProgram") {
        panel.Show({.title = "微信小程序",
                    .text = "在手机上，这里会打开小程序：",
                    .subject = arguments.at(0) + " " + arguments.at(1)});
    } else if (method == "weChatShare" || method == "qqShare") {
        // `arguments.at(5)` is read only for "weChatShare", where "1" picks the circle of friends
        // and any other value a single friend.
        const char* place = method == "qqShare" ? "QQ好友" : arguments.at(5) == "1" ? "朋友圈" : "微信好友";
        panel.Show({.title = "分享",
                    .text = Format("在手机上，这里会分享到{}：", place),
                    .subject = arguments.at(2) + "\n" + arguments.at(1),
                    .address = arguments.at(1)});
    } else if (method == "showCustomerService") {
        panel.Show({.title = "联系客服",
                    .text = "在手机上，这里会打开客服页面。",
                    .onClose = Unowned{[receiver = arguments.at(0)] { Send(receiver, "CloseKefuService", ""); }}});
    } else if (method == "ShowX5Webview") {
        panel.Show({.title = "网页",
                    .text = "请爸爸妈妈看看这个网页：",
                    .subject = arguments.at(0),
                    .address = arguments.at(0),
                    .onClose = [] { Send("GiftCtl", "GoBack", ""); }});
    } else {
        // An "activityUtilsInvoke" whose first argument matches neither inner call also ends up
        // here.
        throw Error("The host has no method {}", method);
    }
    return {};
}

int DesktopHost::ReadField(const std::string& name) {
    if (name != "category_id") throw Error("The host has no field {}", name);
    return configuration.categoryId;
}

void DesktopHost::ShowApp(const std::string& package, const std::string& address) {
    if (IsInstalled(package)) {
        panel.Show({.title = "打开应用", .text = "在手机上，这里会打开应用：", .subject = package});
    } else {
        // The button may be pressed long after this call, so the action copies `package` instead
        // of keeping the reference.
        panel.Show({.title = "应用市场",
                    .text = "请爸爸妈妈来下载这个应用：",
                    .subject = package + "\n" + address,
                    .address = address,
                    .actionTitle = "模拟安装",
                    .action = {this, [this, package] { Install(package); }}});
    }
}

void DesktopHost::Install(const std::string& package) {
    // The list is changed before the messages go out, so a screen that asks again on receiving one
    // already finds the package. Installing twice adds no second entry, but still sends the
    // messages.
    if (!IsInstalled(package)) configuration.installed.push_back(package);
    for (const char* receiver : {"MoreCtl", "AppListUi"}) {
        if (SceneObject::Find(receiver)) Send(receiver, "InstallAppReceiverBroadcast", package);
    }
}

bool DesktopHost::IsInstalled(const std::string& package) const {
    return std::ranges::count(configuration.installed, package) > 0;
}

}  // namespace pomari::host
