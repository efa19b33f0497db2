#pragma once

#include "engine/ui/text.h"
#include "lessons/panels/pause_strip.h"

namespace pomari::lessons {

/// The toolbar of the maths lesson. Its three markers show whether the child is at the start, the video or the games.
class LevelTool : public PauseStrip {
public:
    enum class LevelToolStatus { Know, Lesson, Game, End };

    static void Describe(Type<LevelTool>& type);

    void Show(const std::string& title) { textTitle->text = title; }
    void SetStatus(LevelToolStatus status, int sceneNum);

    /// From this scene on there is no next one.
    int TotalScene = 0;

private:
    void SetMarkers(LevelToolStatus status);

    Handle<Text> textTitle;
    // Each marker has one look for the current step and one for the rest of the time.
    Handle<SceneObject> imgKonwCur;
    Handle<SceneObject> imgLessonCur;
    Handle<SceneObject> imgGameCur;
    Handle<SceneObject> imgKnow;
    Handle<SceneObject> imgLesson;
    Handle<SceneObject> imgGame;
    std::shared_ptr<Sprite> sLessonOn;
    std::shared_ptr<Sprite> sLessonOff;
    std::shared_ptr<Sprite> sGameOff;
};

}  // namespace pomari::lessons
