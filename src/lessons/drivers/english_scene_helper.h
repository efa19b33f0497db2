#pragma once

#include "lessons/drivers/lesson_driver.h"

namespace pomari::lessons {

/// The driver of the English trial lesson: videos, the word cards, more videos, a game, and the closing video.
class EnglishSceneHelper : public LessonDriver<EnglishSceneHelper> {
public:
    static void Describe(Type<EnglishSceneHelper>& type);
    static TrialLesson Lesson();

    /// Starts the lesson.
    static void LoadCardScene();
    /// What follows the word cards.
    static void LoadReadScene();
    static void Complete() { LoadVideo("scene_4.mp4", true); }
    static void ActionBack() { Lesson().Leave(); }
    static void ActionReset();
    /// Which group of five lessons this one is in, from 0 to 3.
    static int GetTranstionType();
};

}  // namespace pomari::lessons
