/*
 * Plays the card game through taps and time, and checks its turn plan, its scoring and what it
 * draws. A plan text decides how many turns there are, which card is the target and when the
 * panels hide. In the game a tap on the right card ends the turn, raises Driver::KpCount and sinks
 * the row, while a wrong one is recorded and the turn goes on. Some tests call ShowKp and DownKp
 * directly to reach orders of events that tapping alone would seldom produce.
 */
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/skeleton/armature.h"
#include "minigames/cards/game_card.h"
#include "support/chinese_lesson_test.h"
#include "support/colors.h"
#include "support/screen_shapes.h"

namespace pomari::minigames {
namespace {

TEST(TurnPlanTest, GroupsDecideWhenThePanelsHideAndTargetsGoRound) {
    // The groups 5, 5 and 2 add up to the 12 turns. A group marked 0 hides the panels on its last
    // turn, hence 4 and 9; the one marked 1 hides them on both of its turns, 10 and 11. The
    // numbers 1,2,1,2,1 add up to 7, the result of FirstWordTurn. Surrounding spaces, the extra -9
    // and the fourth field are tolerated.
    const TurnPlan plan = TurnPlan::Parse(" 12 |1,2,1,2,1|5-0,5-0-9,2-1\n|more").value();
    std::vector<int> hiding;
    std::set<int> targets;
    for (int turn = 0; turn < plan.Total(); ++turn) {
        if (plan.turns[turn].hidesPanels) hiding.push_back(turn);
        // Targets repeat every five turns, so turn 7 has the target of turn 2.
        EXPECT_EQ(plan.turns[turn].target, plan.turns[turn % 5].target);
        EXPECT_THAT(plan.turns[turn].faces, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
        targets.insert(plan.turns[turn].target);
    }
    EXPECT_THAT(hiding, testing::ElementsAre(4, 9, 10, 11));
    EXPECT_EQ(targets.size(), 5);
    EXPECT_EQ(plan.FirstWordTurn(), 7);

    // In order: empty text, no groups, two numbers where five are needed, a group without its
    // mark, a group of six although the total agrees, and a total of 4 against a group of 5.
    for (const char* text : {"", "5|1,1,1,1,1", "5|1,1|5-0", "5|1,1,1,1,1|5", "6|1,1,1,1,1|6-0", "4|1,1,1,1,1|5-0"}) {
        EXPECT_FALSE(TurnPlan::Parse(text)) << text;
    }
}

class CardGameTest : public test::ChineseLessonTest {
protected:
    // Dereferences the search result, so the game must have been opened first.
    static GameCard& Game() { return *SceneObject::FindFirst<GameCard>(); }
    static float RowHeight() { return SceneObject::Find("kp")->Position().y; }
};

TEST_F(CardGameTest, AnEndedTurnTakesNoMoreTapsAndTheRowSinksOnlyOnce) {
    OpenCardGame();
    const int right = RightSlot();
    Game().ActionFalseDown = nullptr;
    // Picks the next slot and wraps round, 3 to 4 and 5 to 1, so it is always a wrong card.
    TapCard(right % 5 + 1);
    Game().DownKp(false);
    StepSeconds(1);
    // The turn has already been ended by the call above, so this one may neither count again nor
    // sink the row further.
    Game().DownKp(true);
    EXPECT_EQ(Driver::KpCount, 5);
    // Long enough for the wrong card's voice to end and for anything it had started.
    StepSeconds(6);
    EXPECT_EQ(RowHeight(), -5);
    EXPECT_EQ(Driver::KpCount, 5);

    // Brings the sunken row back so that the taps really hit cards. At least two of the three are
    // wrong, yet the record keeps the single mistake made earlier.
    SceneObject::Find("kp")->SetPosition({0, -2.5f, 0});
    for (const char* card : {"KpCard1", "KpCard2", "KpCard3"}) Tap(OnScreen(SceneObject::Find(card)->Position()));
    EXPECT_THAT(Driver::dicWrong, testing::ElementsAre(testing::Pair(testing::_, 1)));

    Game().DownKp(true);
    Game().ShowKp(0);
    StepSeconds(3);
    EXPECT_EQ(Driver::KpCount, 10);
    EXPECT_EQ(RowHeight(), -5) << "there is no further turn";
}

TEST_F(CardGameTest, TheFirstTurnShowsAHandAndMissingVoicesDoNotLockTheCards) {
    Remove("Game/Common/Audio");
    OpenCardGame();
    const int right = RightSlot();
    ASSERT_TRUE(StepUntil([] { return Shows("kp/Tips"); }));
    EXPECT_NEAR(SceneObject::Find("kp/Tips")->Position().x,
                SceneObject::Find(Format("KpCard{}", right))->Position().x + 0.68f, 0.01);
    // Both taps follow with no voice to wait for. A game that waited for the end of a missing
    // sound would never take the second one.
    TapCard(right % 5 + 1);
    TapCard(right);
    EXPECT_FALSE(Shows("kp/Tips"));
    EXPECT_TRUE(StepUntil([] { return Driver::KpCount == 1; }));
}

TEST_F(CardGameTest, TheFirstTurnDealtAgainAfterARightCardGivesOnlyTheTipsAndNeverTheHand) {
    OpenCardGame();
    const int right = RightSlot();
    TapCard(right);
    Game().ShowKp(0);
    const auto voice = SceneObject::Find("kp")->Get<AudioSource>();
    // Silences what is playing, so that any sound heard from here on was newly started.
    voice->Stop();
    // StepUntil has to run out of time here, which proves that nothing played during the whole
    // wait.
    EXPECT_FALSE(StepUntil([&] { return voice->IsPlaying(); }, 6)) << "the target was named again";
    ASSERT_EQ(Driver::KpCount, 0);
    TapCard(right % 5 + 1);
    EXPECT_TRUE(StepUntil([&] { return voice->IsPlaying(); })) << "the wrong card's sound";
    EXPECT_FALSE(StepUntil([] { return Shows("kp/Tips"); }, 6)) << "the replay after the wrong card showed the hand";
    TapCard(right);
    EXPECT_TRUE(StepUntil([] { return Driver::KpCount == 1; }));
}

TEST_F(CardGameTest, ADamagedPlanIsReportedAndLeadsBack) {
    // The plan promises 10 turns, but its one group covers 5, so it does not parse.
    Install(1, "Game/Common/GameCard.txt", "10|1,2,1,2,1|5-0");
    OpenCardGame();
    ASSERT_TRUE(StepUntil([] { return Shows("PanelMessage"); }));
    Step(30);
    Tap("PanelMessage/Box/btnCancel");
    EXPECT_TRUE(Reaches("AppRecommendDetails"));
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(CardGameTest, TheRowARightCardsGlowAndTheHandKeepClearOfTheScreensEdges) {
    // The width of the band along the lower half of the screen's edges where nothing of the game may be drawn.
    constexpr int kClearance = 12;
    OpenCardGame();
    RightSlot();
    // With the scenery gone, whatever differs from the background colour belongs to the game.
    for (const char* scenery : {"Backdrop", "Table", "Mascot"}) SceneObject::Find(scenery)->SetActive(false);
    const Color background = Camera::Main()->background.WithAlpha(1);
    const auto isClear = [&](Color color) { return testing::Value(color, test::IsColor(background)); };

    for (const auto& shape : test::kScreenShapes) {
        test::UseScreen(shape);
        // The outermost cards come closest to the left and right edges.
        for (const int slot : {1, 5}) {
            Armature& card = *SceneObject::Find(Format("KpCard{}", slot))->Get<Armature>();
            // Each face owns five animation numbers: 1 to 5 give face 1, and 6 to 10 give face 2.
            // The number played below is the third of the five, 3 for face 1 and 8 for face 2.
            const int face = (ParseInt(card.AnimationName()).value() + 4) / 5;
            // Only the cheer is looked at, so the game must not go on to the next turn when it ends.
            card.complete.Clear();
            card.Play(Format("{}", 5 * face - 2));
            // Six looks 0.15 seconds apart cover the first 0.9 seconds, since the glow may reach
            // an edge only for a moment.
            for (int look = 0; look < 6; ++look) {
                StepSeconds(0.15f);
                const Bitmap shown = Screenshot();
                int drawn = 0;
                // Rows count from the bottom.
                for (int y = 0; y < shown.height / 2; ++y) {
                    for (int x = 0; x < shown.width; ++x) {
                        // The band takes columns 0 to 11, the last 12 columns and the 12 lowest
                        // rows.
                        const bool isAtEdge = x < kClearance || x >= shown.width - kClearance || y < kClearance;
                        drawn += isAtEdge && !isClear(shown.At(x, y)) ? 1 : 0;
                    }
                }
                EXPECT_EQ(drawn, 0) << shape[0] << "x" << shape[1] << ", card " << slot;
            }
        }
    }
}

}  // namespace
}  // namespace pomari::minigames
