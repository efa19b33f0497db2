/*
 * Listens to the log while its object lives and reports faults through AssistService. OnCreate
 * attaches OnLog to the log's hook, and OnDestroy takes it off again.
 */
#include "shell/exception_behaviour.h"

#include "engine/platform/application.h"
#include "lessons/level_scene_helper.h"
#include "server/app_const.h"
#include "server/assist_service.h"

namespace pomari::shell {

const Registration<ExceptionBehaviour, SceneScript> kRegistration("ExceptionBehaviour");

void ExceptionBehaviour::Describe(Type<ExceptionBehaviour>& type) {
    type.Field("IsQuitWhenException", &ExceptionBehaviour::IsQuitWhenException);
}

void ExceptionBehaviour::OnCreate() {
    // Read only once, so the flag must be set before this object is created. Without the hook,
    // IsQuitWhenException has no effect either.
    if (server::AppConst::IsUpLoadException) log::Hook().Add({this, &ExceptionBehaviour::OnLog});
}

void ExceptionBehaviour::OnDestroy() { log::Hook().Remove({this, &ExceptionBehaviour::OnLog}); }

void ExceptionBehaviour::OnLog(const LogEntry& entry) {
    if (!entry.IsFault()) return;
    // Compares the text alone: the same message with another stack trace is not sent again.
    if (exceptionList.insert(entry.text).second) {
        const int gameId = lessons::LevelSceneHelper::GameId;
        const std::string title = gameId > 0 ? Format("{}(GameId:{})", entry.text, gameId) : entry.text;
        StartRoutine(server::AssistService::AddException(title, entry.stackTrace, {}));
    }
    // Stands outside the check above, so a repeated fault quits too.
    if (IsQuitWhenException) application::Quit();
}

}  // namespace pomari::shell
