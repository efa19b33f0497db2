#pragma once

#include "support/script_test.h"

namespace pomari::test {

/// An engine with the overlay and a bare detail page, for which a test puts a trial lesson's files in place.
class LessonTest : public ScriptTest {
protected:
    LessonTest();

    /// Writes a file of a lesson's folder.
    static void Install(int levelId, const std::string& file, std::string_view bytes);
    /// Each lasts that long.
    void InstallVideos(int levelId, const std::vector<std::string>& names, float seconds = 0.2f);
    /// The bundles of one folder such as "Game". Each scene has a camera, a looping sound, and the object "Lesson".
    static void InstallScenes(int levelId, const std::string& folder, const std::string& resourceBundle,
                              const std::vector<std::string>& scenes, const std::string& scriptName = {});

    /// Steps until that scene is open, nothing is loading, and no transition is left.
    [[nodiscard]] bool Reaches(const std::string& scene);
    static bool Shows(std::string_view path) { return bool(SceneObject::Find(path)); }
    /// Leaves by the overlay's back button at the closing offer, and checks that the lesson is released.
    void LeaveFromOffer();
};

}  // namespace pomari::test
