/*
 * Turns two messages into scene changes. Each handler first sets the shared value that goes with
 * its target, a visited index or a category, and then asks for the scene, so the value is in place
 * before loading begins.
 */
#include "shell/startup/main_controller.h"

#include "engine/core/log.h"
#include "loading/package_scene_helper.h"
#include "server/data_converter.h"
#include "server/level_service.h"
#include "shell/application_util.h"

namespace pomari::shell {
namespace {

const Registration<MainController, SceneScript> kRegistration("MainController");

constexpr int kDefaultCategory = 1;

}  // namespace

void MainController::Describe(Type<MainController>& type) {
    type.Method("ClickSchool", &MainController::ClickSchool)
        .Method("ClickPositionGame", &MainController::ClickPositionGame);
}

void MainController::ClickSchool(const std::string& /*text*/) {
    log::Info("MainController ClickSchool");
    ApplicationUtil::LastTimeVisitSchoolIndex = -1;
    loading::PackageSceneHelper::LoadScene("SchoolScene");
}

void MainController::ClickPositionGame(const std::string& text) {
    const int categoryId = server::DataConverter::ToInt(text, 0);
    // An id of 0 is replaced by the default: "3" selects category 3, while "0" selects category 1.
    server::LevelService::getInstance().CategoryId = categoryId == 0 ? kDefaultCategory : categoryId;
    loading::PackageSceneHelper::LoadScene("LevelScene");
}

}  // namespace pomari::shell
