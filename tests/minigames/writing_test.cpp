/*
 * Writes characters on the board with exact, wobbly and wrong paths and checks the ink, the start
 * marker and the end of the scene. A stroke counts as taken when the marker touch_start has moved
 * to the beginning of the next one, or when the star shows after the last. A wrong stroke leaves
 * the marker in place and its ink is wiped. Further tests cover the guide hand, scenes with two
 * characters, the board's pictures and the rewards that close the writing step.
 */
#include "engine/input/pointer.h"
#include "engine/scene/clone.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "loading/caches/resources_util.h"
#include "minigames/writing/baking_material.h"
#include "minigames/writing/paint_controller.h"
#include "support/child_hand.h"
#include "support/chinese_lesson_test.h"

namespace pomari::minigames::CCWrite {
namespace {

class WritingTest : public test::ChineseLessonTest {
protected:
    // The comparison is exact, so a pixel that is blended with the background does not count as
    // ink.
    bool IsInked(Vec3 world) {
        const Vec2 point = OnScreen(world);
        return Screenshot().At(static_cast<int>(point.x), static_cast<int>(point.y)) == Color{1, 0, 0, 1};
    }
    static Vec3 Middle(const Path& path) { return path[path.size() / 2]; }
    // The marker stands on the first point of the stroke that the game expects, which makes it the
    // sign of how far the writing has come.
    static bool StartsAt(int stroke) {
        return glm::distance(SceneObject::Find("touch_start")->Position(), Stroke(stroke).front()) < 0.01f;
    }
};

TEST_F(WritingTest, AWobblyStrokeStaysAndWrongOnesAreWiped) {
    OpenWriting(3);
    Path wobbly = Stroke(0);
    // Points with an odd index move up by 0.3 and the others down by 0.25, so neighbours are
    // pushed 0.55 apart.
    for (size_t index = 0; index < wobbly.size(); ++index) wobbly[index].y += index % 2 ? 0.3f : -0.25f;
    Write(wobbly);
    ASSERT_TRUE(StartsAt(1));
    // This point lies on the line as it was really written, between two shifted points. It shows
    // later that wiping a wrong stroke spares the ink of the first.
    const Vec3 written = (wobbly[1] + wobbly[2]) / 2.0f;

    const Path right = Stroke(1);
    Path straying = right;
    // The detour goes in before the last point, so the path leaves the stroke by one unit and
    // still ends in the right place. Just the excursion can make it wrong.
    straying.insert(straying.end() - 1, right.back() + Vec3(0, 1, 0));
    const std::pair<const char*, Path> kWrong[] = {
        {"backwards", {right.rbegin(), right.rend()}},
        {"a neighbour", Stroke(2)},
        {"out of its area", straying},
        {"too short", {right[0], glm::mix(right[0], right[1], 0.5f)}},
    };
    // All four attempts are made at the second stroke, one after the other. Each must leave the
    // game as it was: the marker in place, the new ink gone, the old ink kept and the guide finger
    // back.
    for (const auto& [what, path] : kWrong) {
        Write(path);
        EXPECT_TRUE(StartsAt(1)) << what;
        EXPECT_FALSE(IsInked(Middle(right)) || IsInked(Middle(Stroke(2)))) << what;
        EXPECT_TRUE(IsInked(written)) << what;
        EXPECT_TRUE(Shows("Gesture/finger")) << what;
    }

    // The finger is not lifted here, so the ink has to appear during the move, and the guide
    // finger has to vanish with it.
    pointer::FeedDown(OnScreen(right.front()));
    Step();
    pointer::FeedMove(OnScreen(Middle(right)));
    Step();
    EXPECT_TRUE(IsInked(Middle(right))) << "in the frame of the move";
    EXPECT_FALSE(Shows("Gesture/finger"));
}

TEST_F(WritingTest, ThePenStampNeedsNoPenMaterialToStartTheGame) {
    OpenWriting(3);
    PaintController& game = *SceneObject::FindFirst<PaintController>();
    // Resetting the game has to work without a pen material, down to the marker on stroke 0 and
    // the enabled touch.
    game.painter->penMat = nullptr;
    game.InitGameStatus();
    Step();
    EXPECT_TRUE(StartsAt(0));
    EXPECT_TRUE(game.canTouch);
}

/// 三 has the shortest stroke, whose end lies nearest its marker, and strokes that lie side by side; in 个 the second
/// stroke starts right beside the first.
class ChildWritingTest : public WritingTest, public testing::WithParamInterface<int> {};

TEST_P(ChildWritingTest, AChildsWobblyStrokesAreTakenAndEveryWrongKindIsWiped) {
    using Kind = test::ChildHand::Kind;
    // Wrong strokes of a steady hand, and right ones of a wobblier one.
    constexpr float kWrongWobble = 25, kRightWobble = 55;
    // Three seeds give three different hands for each wrong kind, and fixed seeds repeat the same
    // paths in each run.
    constexpr int kSeeds = 3;
    OpenWriting(GetParam());
    std::vector<Path> strokes;
    // All strokes are fetched before the first is written, since a wrong path can need the stroke
    // that comes after the current one.
    for (int stroke = 0; stroke < SceneObject::FindFirst<DBAccess>()->Count(); ++stroke)
        strokes.push_back(Stroke(stroke));

    for (size_t stroke = 0; stroke < strokes.size(); ++stroke) {
        const bool isLast = stroke + 1 == strokes.size();
        const Path next = isLast ? Path() : strokes[stroke + 1];
        for (const Kind kind : test::ChildHand::kKinds) {
            // The last stroke has no successor, so writing the next stroke by mistake is left out
            // there. The correct kind follows after the wrong ones.
            if (kind == Kind::Correct || (kind == Kind::NextStroke && isLast)) continue;
            for (uint32_t seed = 0; seed < kSeeds; ++seed) {
                test::ChildHand hand(kWrongWobble, seed);
                Write(hand.Make(kind, strokes[stroke], next));
                // An accepted stroke would move the marker on or, at the last stroke, show the
                // star. Both signs are needed because the marker has no further stroke to go to.
                EXPECT_TRUE(StartsAt(static_cast<int>(stroke)) && !Shows("touch_end/star"))
                    << test::ChildHand::Name(kind) << " was taken for stroke " << stroke << ", seed " << seed;
                EXPECT_FALSE(IsInked(Middle(strokes[stroke]))) << test::ChildHand::Name(kind);
            }
        }
        test::ChildHand hand(kRightWobble, static_cast<uint32_t>(stroke));
        // The right stroke is written on the same board after all the wrong ones, so leftovers of
        // those attempts would show up here.
        Write(hand.Write(strokes[stroke]));
        if (isLast) {
            EXPECT_TRUE(Shows("touch_end/star")) << "the last stroke is taken";
        } else {
            EXPECT_TRUE(StartsAt(static_cast<int>(stroke + 1))) << "stroke " << stroke << " is taken";
        }
        EXPECT_TRUE(IsInked(Middle(strokes[stroke])));
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, ChildWritingTest, testing::Values(3, 5));

TEST_F(WritingTest, TheGameIsExplainedUntilItHasBeenFinishedOnce) {
    OpenWriting(2);
    EXPECT_TRUE(Shows("Start/book"));
    Write(Stroke(0));
    Write(Stroke(1));
    ASSERT_TRUE(Reaches("practisescene_2"));
    // Going back from the practice scene opens the same writing scene a second time. The
    // explanation must now be gone while the guide finger remains.
    Choose("btnPre");
    ASSERT_TRUE(Reaches("writescene_2"));
    EXPECT_FALSE(Shows("Start/book"));
    EXPECT_TRUE(Shows("Gesture/finger"));
}

TEST_F(WritingTest, TheGuideHandCanWriteByItself) {
    OpenWriting(1);
    BakingMaterial& baking = Spawn<BakingMaterial>();
    baking.start = true;
    StepSeconds(2.6f);
    EXPECT_TRUE(IsInked(Middle(Stroke(0))));
    // The replacement calls the snapshot at once instead of after an animation, so the texture can
    // be compared right after Baking.
    baking.tweenCallbck = [](Handle<BakingMaterial>, Action snapshot) { snapshot(); };
    baking.Baking();
    const auto painter = SceneObject::FindFirst<toolkit::Painter>();
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole pictures.
    EXPECT_TRUE(baking.temp_texture->Pixels().rgba == painter->renderTexture()->Pixels().rgba);
}

TEST_F(WritingTest, ASceneOfTwoCharactersGoesOnToTheSecondAndEndsOnlyAfterIt) {
    OpenWriting(2);
    // The second character is the first again, with guide paths of its own after those of the first.
    SceneObject& characters = *SceneObject::Find("Characters");
    Clone(*characters.ChildAt(0));
    FingerGesture& gesture = *SceneObject::FindFirst<FingerGesture>();
    const FieldInfo& pathsField = *TypeInfo::Require("FingerGesture").FindField("paths");
    // The field is reached by its name through the type information. The cast gives a copy of the
    // list, so the longer list has to be set again below.
    auto paths = std::any_cast<ValueList>(pathsField.get(gesture));
    // The insertion needs a separate copy as its source, because a vector must not be given
    // iterators into itself there.
    const ValueList once = paths;
    paths.insert(paths.end(), once.begin(), once.end());
    pathsField.set(gesture, paths);
    const DBAccess& store = *characters.Get<DBAccess>();
    const auto& checker = *SceneObject::FindFirst<toolkit::PainterProgressChecker>();
    const auto controller = SceneObject::FindFirst<PaintController>();

    Write(Stroke(0));
    Write(Stroke(1));
    // After the first character, the store has moved to the second child, the checker has the data
    // of that character's stroke 0, and the marker is back at the start. The record of a finished
    // game must not exist yet.
    EXPECT_EQ(store.currentDB(), characters.ChildAt(1));
    EXPECT_EQ(checker.checkData, store.dataCache().GetPainterCheckData(0));
    EXPECT_TRUE(StartsAt(0));
    EXPECT_FALSE(Preferences::Has(DBAccess::kHasWritten));
    // Six seconds give a reward that ends the scene too early the time to do so.
    StepSeconds(6);
    EXPECT_TRUE(Shows("Characters")) << "the reward has not ended the scene";
    EXPECT_FALSE(Shows("GoldCollecter"));

    Write(Stroke(0));
    EXPECT_TRUE(StartsAt(1)) << "the second character's first stroke is taken";
    Write(Stroke(1));
    EXPECT_TRUE(Preferences::Has(DBAccess::kHasWritten));
    // With the second character done, the record is stored and the controller is switched off at
    // once, while the gold may take up to ten seconds.
    EXPECT_FALSE(controller->IsEnabled());
    EXPECT_TRUE(StepUntil([] { return Shows("GoldCollecter"); }, 10));
}

using BoardSwitchTest = test::EngineTest;

TEST_F(BoardSwitchTest, ASceneEventShowsAPictureOfTheCacheOnABoardThatStartsAtOrderZero) {
    for (const char* name : {"plain", "lined"}) AddAsset(Format("{}.png", name), Bitmap(2, 2).EncodePng());
    // The renderer is built with sorting order 4, so the 0 that is read after one frame must come
    // from the board itself.
    const auto board = Build(R"({"name": "board", "components": {"SpriteRenderer": {"sortingOrder": 4},
        "ImageCache": {"sprites": ["plain", "lined"]}, "BoardSwitch": {"cache": "."}}})");
    const auto& renderer = *board->Get<SpriteRenderer>();
    Step();
    EXPECT_EQ(renderer.sortingOrder, 0);

    // The event's argument is an index into the cache, so 1 picks "lined".
    EXPECT_TRUE(board->Send("UpdateBoard", 1));
    EXPECT_EQ(renderer.sprite, board->Get<ImageCache>()->GetSprite(1));
}

/// The five others are played in the whole lesson.
class RewardTest : public WritingTest, public testing::WithParamInterface<const char*> {};

TEST_P(RewardTest, EndsTheWritingStepOnceAfterTheLastStroke) {
    OpenWriting(3);
    // The scene's own reward makes way for the kind under test, for example
    // Rewards/Drink_story.json.
    SceneObject::Find("Reward")->Destroy();
    Step();
    loading::ResourcesUtil::Load<Template>(Format("Rewards/{}_story.json", GetParam()))->Instantiate();
    Step();
    const auto reward = SceneObject::FindFirst<OtherSetting>();
    for (int stroke = 0; stroke < 3; ++stroke) {
        // The pause comes before each stroke, so the gold must still be absent four seconds after
        // the first and the second have played.
        StepSeconds(4);
        ASSERT_FALSE(Shows("GoldCollecter"));
        reward->PlayAnim(stroke);
    }
    ASSERT_TRUE(StepUntil([] { return Shows("GoldCollecter"); }, 6));

    // Leaving the state calls its end listeners again.
    Driver::dicGold.clear();
    Step(2);
    // Changing the state by hand leaves the one that ended the step. The gold was cleared just
    // before, so an entry now would mean that the step had ended twice.
    reward->Child("default")->Get<toolkit::AnimatorMini>()->ChangeState("2");
    EXPECT_THAT(Driver::dicGold, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RewardTest, testing::Values("Drink", "Robot"));

}  // namespace
}  // namespace pomari::minigames::CCWrite
