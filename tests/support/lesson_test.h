#pragma once

#include "promotion/app_recommend_type.h"
#include "support/script_test.h"

namespace pomari::test {

/// An engine with the overlay for which a test puts a trial lesson's files in place.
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

    /// Unpacks a subject's sample lesson as if it had been downloaded, with short videos for its own, and chooses it.
    void InstallSample(promotion::AppRecommendType subject);
    void StartFromDetailPage();
    /// Plays on in a scripted sample game the way a child who knows nothing would: by trying every card once.
    void TryEverything();
    /// The same, until the gold reward shows.
    void WinGold();

    static Vec2 OnScreen(Vec3 world);
    /// Steps until that scene is open, nothing is loading, and no transition is left.
    [[nodiscard]] bool Reaches(const std::string& scene);
    static bool Shows(std::string_view path) { return bool(SceneObject::Find(path)); }
    /// Leaves the finished lesson by the overlay's back button at the closing offer, and checks that it is released
    /// and the carousel is back.
    void LeaveFromOffer();
};

}  // namespace pomari::test
