#pragma once

#include <string>

#include "engine/scene/scene_script.h"

namespace pomari {
class Host;
}

namespace pomari::shell {

/// Base of the screens that talk to the host.
class AndroidBridgeBehaviour : public SceneScript {
public:
    /// An empty `paramsString` is no argument. Gives the empty text without `isRetunrType`, or without a host.
    std::string InvokeAndroidMethod(const std::string& methodName, const std::string& paramsString, bool isRetunrType);
    /// -1 without a host.
    int InvokeAndroidField(const std::string& fieldName);

    /// Takes over the start-up data, by default the host's, and gives its load style.
    int SetUserInfo(std::string jsonUserInfo = {});

private:
    Handle<Host> FindHost();

    Handle<Host> host;
};

/// Writes to the host's log, or without a host to ours.
class AndroidLog {
public:
    static void Log(const std::string& logString);
};

}  // namespace pomari::shell
