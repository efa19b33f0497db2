#pragma once

#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_script.h"

namespace pomari::shell {

/// Sends each distinct error in the log to the server, tagged with the level that was played last.
class ExceptionBehaviour : public SceneScript {
public:
    static void Describe(Type<ExceptionBehaviour>& type);

    bool IsQuitWhenException = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLog(const LogEntry& entry);

    std::set<std::string> exceptionList;
};

}  // namespace pomari::shell
