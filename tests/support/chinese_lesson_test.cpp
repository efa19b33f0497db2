/*
 * Drives the sample Chinese lesson through the static state of its scene helper, so that a test
 * can begin at one character or at the card game without playing what comes before. The
 * constructor installs the lesson and opens the window. Writing then follows a stroke's points
 * with the pointer, and the card game is played by comparing the prompt's pixels with the lesson's
 * own image files.
 */
#include "support/chinese_lesson_test.h"

#include <filesystem>

#include "engine/core/dispatcher.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/input/pointer.h"
#include "engine/skeleton/armature.h"
#include "engine/storage/files.h"
#include "packages/recommend_res_service.h"
#include "toolkit/load_texture.h"
#include "toolkit/tween_path.h"

namespace pomari::test {
namespace {

constexpr int kLevelId = 1;

std::string Folder() { return packages::RecommendResService::getInstance().GetItemPath(kLevelId); }

Armature& Card(int slot) { return *SceneObject::Find(Format("KpCard{}", slot))->Get<Armature>(); }

}  // namespace

ChineseLessonTest::ChineseLessonTest() {
    InstallSample(promotion::AppRecommendType::Chinese);
    OpenWindow();
}

void ChineseLessonTest::OpenWriting(int character) {
    Driver::AddLevelBanner();
    // Previous, in a scene with such a name, leads to the same character's writing.
    AddAsset("Scenes/practisescene_0.json", R"({"objects": []})");
    Scene::Load("practisescene_0");
    Step();
    // Index and status are set before `ActionPre` runs. With character 3, the scene waited for is
    // writescene_3.
    Driver::ChineseIndex = character;
    Driver::SetLevelBannerStatus(lessons::LevelBannerStatus::Lesson);
    Driver::levelBannerScript->ActionPre();
    ASSERT_TRUE(Reaches(Format("writescene_{}", character)));
    ASSERT_TRUE(StepUntil([] { return Shows("Gesture/finger"); }));
}

void ChineseLessonTest::OpenCardGame() {
    Driver::AddLevelBanner();
    Driver::LoadGameScene();
    ASSERT_TRUE(Reaches("scene_1"));
}

auto ChineseLessonTest::Stroke(int index) -> Path {
    return toolkit::TweenPath::GetPath(Format("stroke{}", index)).value();
}

// The path needs at least one point, since its first and last are read unchecked. The step before
// each move gives every point a frame of its own, and the one after the loop lets the last move be
// handled before the release.
void ChineseLessonTest::Write(const Path& path) {
    pointer::FeedDown(OnScreen(path.front()));
    for (const Vec3 point : path) {
        Step();
        pointer::FeedMove(OnScreen(point));
    }
    Step();
    pointer::FeedUp(OnScreen(path.back()));
    Step();
}

int ChineseLessonTest::RightSlot() {
    const auto isDealt = [] { return Shows("kp") && SceneObject::Find("kp")->Position().y == -2.5f; };
    EXPECT_TRUE(StepUntil([&] { return isDealt() && !Activity::Any(); }));
    Step(2);
    const bool isWord = Shows("levelWord");
    const auto picture =
        SceneObject::Find(isWord ? "levelWord" : "levelSpell")->Child(isWord ? "firstWord" : "imgSpell");
    const Bitmap shown = picture->Get<Image>()->sprite->texture->Pixels();
    for (int slot = 1; slot <= 5; ++slot) {
        // Five animation numbers share a face: 1 to 5 give face 1, 6 to 10 give face 2. Word
        // pictures use odd file numbers, so face 2 is level_word/3, while for spelling it is
        // level_spell/2.
        const int face = (ParseInt(Card(slot).AnimationName()).value() + 4) / 5;
        const std::string file = isWord ? Format("level_word/{}", 2 * face - 1) : Format("level_spell/{}", face);
        const auto expected =
            toolkit::LoadTexture::GetToBytes(files::Read(Folder() + "Common/" + file + ".png").value());
        // The pixels must match exactly. When two cards share the face, the lower slot is given.
        if (expected->Pixels().rgba == shown.rgba) return slot;
    }
    throw Error("No card fits the prompt");
}

void ChineseLessonTest::TapCard(int slot) {
    const std::string before = Card(slot).AnimationName();
    // The changed animation name is the sign that a tap was taken. It is checked right after each
    // tap, so that no further tap follows the one that worked.
    EXPECT_TRUE(StepUntil([&] {
        Tap(OnScreen(Card(slot).Owner().Position()));
        return Card(slot).AnimationName() != before;
    }));
}

void ChineseLessonTest::Choose(const std::string& button) {
    Tap("LevelBanner/btnPause");
    Step(30);
    Tap("backPanel/Box/" + button);
}

// Takes a file or a whole folder, and a missing one is no error. An empty name would remove the
// lesson's whole folder.
void ChineseLessonTest::Remove(const std::string& file) { std::filesystem::remove_all(Folder() + file); }

}  // namespace pomari::test
