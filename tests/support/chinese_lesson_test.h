#pragma once

#include "engine/core/format.h"
#include "lessons/drivers/chinese_scene_helper.h"
#include "support/lesson_test.h"

namespace pomari::test {

/// The sample Chinese lesson, unpacked and chosen, with short videos in place of its own.
class ChineseLessonTest : public LessonTest {
protected:
    using Driver = lessons::ChineseSceneHelper;
    using Path = std::vector<Vec3>;

    ChineseLessonTest();

    /// Starts the lesson, and goes by the driver's own steps straight to a character's writing scene or the card game.
    void OpenWriting(int character);
    void OpenCardGame();

    /// The middle of a stroke of the open writing scene, from 0.
    static Path Stroke(int index);
    /// Presses on the first point, moves over the others and lets go.
    void Write(const Path& path);
    /// The slot of the card that is asked for, once the prompt shows it.
    int RightSlot();
    /// Taps the card until the game takes the tap.
    void TapCard(int slot);
    /// Taps a button of the pause panel.
    void Choose(const std::string& button);

    static void Remove(const std::string& file);
};

}  // namespace pomari::test
