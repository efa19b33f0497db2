#pragma once

#include "lessons/drivers/lesson_driver.h"

namespace pomari::lessons {

/// The driver of the pinyin trial lesson: videos, three letters to trace, more videos, a game, and the closing video.
class SpellSceneHelper : public LessonDriver<SpellSceneHelper> {
public:
    static void Describe(Type<SpellSceneHelper>& type);
    static TrialLesson Lesson();

    static void LoadFirstScene();
    /// Opens the first tracing scene, and the bundles of the others, so that they can be loaded by name.
    static void LoadWriteScene();
    /// Plays that video, and then the closing one.
    static void CompleteLevel(const std::string& videoName) { LoadVideo(Names{videoName, "trailer.mp4"}, true); }
    static void ActionBack() { Lesson().Leave(); }
};

}  // namespace pomari::lessons
