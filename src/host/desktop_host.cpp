#include "host/desktop_host.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace pomari::host {

std::string DesktopHost::Call(const std::string& method, const std::vector<std::string>& arguments) {
    if (method == "getUserInfo") return configuration.startup;
    if (method == "isNeedUpLoadException" || method == "isRobotNeedMoreApp") return "true";
    if (method == "isInstallPackageName" || method == "IsInstalled") return Format("{}", IsInstalled(arguments.at(0)));

    if (method == "finishActivity") {
        application::Quit();
    } else if (method == "androidLog") {
        log::Info("{}", arguments.at(0));
    } else if (method == "IsAppInstalled") {
        Send(arguments.at(0), "BackIsInstallation", Format("{:d}&{}", IsInstalled(arguments.at(1)), arguments.at(2)));
    } else {
        throw Error("The host has no method {}", method);
    }
    return {};
}

int DesktopHost::ReadField(const std::string& name) {
    if (name != "category_id") throw Error("The host has no field {}", name);
    return configuration.categoryId;
}

bool DesktopHost::IsInstalled(const std::string& package) const {
    return std::ranges::count(configuration.installed, package) > 0;
}

}  // namespace pomari::host
