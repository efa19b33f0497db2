#include "lessons/panels/level_tool.h"

#include "engine/ui/image.h"

namespace pomari::lessons {
namespace {

using enum LevelTool::LevelToolStatus;

const Registration<LevelTool, PauseStrip> kRegistration("LevelTool");

void SetMarker(SceneObject& current, SceneObject& normal, bool isCurrent) {
    current.SetActive(isCurrent);
    normal.SetActive(!isCurrent);
}

}  // namespace

void LevelTool::Describe(Type<LevelTool>& type) {
    type.Field("textTitle", &LevelTool::textTitle)
        .Field("imgKonwCur", &LevelTool::imgKonwCur)
        .Field("imgLessonCur", &LevelTool::imgLessonCur)
        .Field("imgGameCur", &LevelTool::imgGameCur)
        .Field("imgKnow", &LevelTool::imgKnow)
        .Field("imgLesson", &LevelTool::imgLesson)
        .Field("imgGame", &LevelTool::imgGame)
        .Field("sLessonOn", &LevelTool::sLessonOn)
        .Field("sLessonOff", &LevelTool::sLessonOff)
        .Field("sGameOff", &LevelTool::sGameOff);
}

void LevelTool::SetStatus(LevelToolStatus status, int sceneNum) {
    if (status == End) {
        Child("imgStatus")->SetActive(false);
        Child("imgTitle")->SetActive(false);
        return SetArrows(false, false);
    }
    SetMarkers(status);
    SetArrows(sceneNum != 1, sceneNum == 1 || sceneNum < TotalScene);
}

void LevelTool::SetMarkers(LevelToolStatus status) {
    SetMarker(*imgKonwCur, *imgKnow, status == Know);
    SetMarker(*imgLessonCur, *imgLesson, status == Lesson);
    SetMarker(*imgGameCur, *imgGame, status == Game);
    imgLesson->Get<Image>()->sprite = status == Game ? sLessonOn : sLessonOff;
    imgGame->Get<Image>()->sprite = sGameOff;
}

}  // namespace pomari::lessons
