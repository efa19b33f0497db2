/*
 * Opens the shell's popups, gates and back button through `manager`, taps their objects by scene
 * path and checks what follows. Actions made with Note leave their word in `ran`, so its content
 * and order show which ones ran and how often. Where a result needs time, a test steps frames
 * before it looks. Several tests open a second overlay from the first one's action, so closing the
 * first must not take the second with it.
 */
#include "support/overlay_test.h"

#include "engine/audio/audio_source.h"
#include "engine/core/calendar.h"
#include "engine/core/game_time.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "loading/messenger.h"
#include "promotion/app_list_service.h"

namespace pomari::shell {
namespace {

using test::OverlayTest;
using testing::ElementsAre;

TEST_F(OverlayTest, ItOutlivesScenesWithItsWaitsAndRemembersTheFirstDay) {
    calendar::Set(1'700'049'600);
    AddAsset("Scenes/Empty.json", R"({"objects": []})");
    manager->WaitAction(1, Note("waited"));
    Scene::Load("Empty");
    StepSeconds(1);
    EXPECT_THAT(ran, ElementsAre("waited"));
    // The day is read before the clock moves on by more than three years. The manager built
    // afterwards must find the stored day and leave it as it is.
    const std::string firstDay = calendar::Now().DateText();

    calendar::Set(1'800'000'000);
    GameManager::DestoryInstance();
    GameManager::EnsureExists();
    Step();
    EXPECT_EQ(Preferences::GetString("UserDefault_FirstInstallTime"), firstDay);
}

TEST_F(OverlayTest, AMessageBoxRunsItsButtonsActionWhichMayOpenTheNextBox) {
    manager->ShowMsg("");
    EXPECT_FALSE(manager->HavePopupCanvas());
    EXPECT_TRUE(WasLogged("ShowMsg(string msg):msg is empty"));
    EXPECT_FALSE(WasLogged("ShowMsgBox"));

    // The action opens a box at the same path, PanelMessage, as the box it belongs to. If the old
    // box were cleared away after its action, the new text would go too.
    manager->ShowMsg("一", {&owner, [&] { manager->ShowConfirmBox("二", Note("yes"), Note("no")); }});
    EXPECT_EQ(TextOf("PanelMessage/Box/Board/Title"), "提示");
    Tap("PanelMessage/Box/btnCancel");
    EXPECT_EQ(TextOf("PanelMessage/Box/Message"), "二");
    EXPECT_EQ(SceneObject::Find("btnConfirm")->Size(), Vec2(140, 70));
    Tap("btnCancel2");

    manager->ShowConfirmBox("三", Note("yes"), Note("no"), TextAlign::MiddleLeft, "好", "以后再说吧");
    // The button grows with the number of characters in its label, not of bytes: 以后再说吧 has five,
    // so 5 * 30 + 80 gives a width of 230.
    EXPECT_EQ(SceneObject::Find("btnConfirm")->Size(), Vec2(5 * 30 + 80, 70));
    Tap("btnConfirm");

    EXPECT_THAT(ran, ElementsAre("no", "yes"));
    EXPECT_FALSE(manager->HavePopupCanvas());
}

TEST_F(OverlayTest, OneSpokenNetworkAlertIsOpenAtATimeAndKeepsItsSetting) {
    // The second alert is refused because the first is open, so "second" must not appear in `ran`.
    // The third comes from the first one's own action and is accepted, so an alert has to count as
    // closed before its action runs.
    manager->ShowNetworkAlert("一", "quiet", {&owner, [&] { manager->ShowNetworkAlert("三", "", Note("third")); }});
    manager->ShowNetworkAlert("二", "", Note("second"));
    EXPECT_TRUE(SceneObject::Find("NetworkAlert")->Get<AudioSource>()->IsPlaying());
    EXPECT_EQ(Preferences::GetInt("quiet"), 1);
    Tap("btnNoAlertSetting");
    // The default of -1 tells a stored 0 from a setting that is missing.
    EXPECT_EQ(Preferences::GetInt("quiet", -1), 0);

    Tap("NetworkAlert/Box/btnConfirm");
    // The third alert was given an empty setting name, so it has no button for one.
    EXPECT_FALSE(SceneObject::Find("btnNoAlertSetting"));
    Tap("NetworkAlert/Box/btnConfirm");
    EXPECT_THAT(ran, ElementsAre("third"));
    EXPECT_FALSE(manager->Child("NetworkAlert"));
}

TEST_F(OverlayTest, CancellingTheProgressPanelTellsTheBus) {
    loading::Messenger<>::AddListener("Main_StopLevelQueue", Note("stop"));
    manager->ShowProgress("下载", "请稍候", true);
    StepSeconds(0.5f);
    // The spinner turns by 200 degrees a second, which makes 100 after half a second.
    EXPECT_NEAR(SceneObject::Find("Spinner")->LocalRotation().z, 100, 0.1);
    EXPECT_FALSE(SceneObject::Find("Bar"));
    Tap("PanelProgress/Box/btnCancel");

    EXPECT_THAT(ran, ElementsAre("stop"));
    EXPECT_FALSE(manager->HavePopupCanvas());
}

TEST_F(OverlayTest, TheGateRunsExactlyOneActionForEachOpeningAlsoDuringAPause) {
    game_time::SetScale(0);
    // The attempts are functions because the answer is read only after the loop has opened the
    // gate. With an answer of 42, the fifth types 429, where 42 already decides and the 9 changes
    // nothing. The sixth types 472, where 47 decides, although the first and last digits alone
    // would be right.
    const std::pair<std::function<void()>, std::string> attempts[] = {
        {[&] { TapDigits(GateAnswer()); }, "right"},
        {[&] { TapDigits(GateAnswer() + 1); }, "wrong"},
        {[&] { TapDigits(0); }, "wrong"},
        {[&] { Tap("btnClose"); }, "wrong"},
        // A third digit comes while the verdict is already on its way.
        {[&] { TapDigits(GateAnswer() * 10 + 9); }, "right"},
        {[&] { TapDigits(GateAnswer() / 10 * 100 + 70 + GateAnswer() % 10); }, "wrong"},
    };
    for (const auto& [attempt, outcome] : attempts) {
        manager->ShowParentalgate(Note("right"), Note("wrong"));
        attempt();
        StepSeconds(0.2f);
        // Emptying `ran` each time lets ElementsAre catch a second action, or one left over from
        // the attempt before.
        EXPECT_THAT(std::exchange(ran, {}), ElementsAre(outcome));
        EXPECT_FALSE(manager->HavePopupCanvas());
    }
}

TEST_F(OverlayTest, AGateThatIsOpenedAgainByItsOwnActionCountsAsOpen) {
    manager->ShowParentalgate({}, {&owner, [&] { manager->ShowParentalgate({}); }});
    TapDigits(0);
    StepSeconds(0.2f);

    EXPECT_TRUE(manager->HavePopupCanvas());
}

TEST_F(OverlayTest, TheBackButtonLeavesAsksOrPauses) {
    manager->ShowBtnBack(Note("at once"), Note("reset"), true);
    Tap("btnGameBack");
    EXPECT_FALSE(manager->GetIsShowStatus());

    manager->ShowBtnBack(Note("asked"), {});
    Tap("btnGameBack");
    EXPECT_EQ(TextOf("PanelMessage/Box/Message"), "确定要退出吗？");
    Tap("btnConfirm");

    loading::Messenger<>::AddListener("Main_ResetVideo", Note("continued"));
    manager->ShowBtnBack(Note("returned"), Note("reset"));
    // Continuing sends Main_ResetVideo and runs neither action of the button. The button stays
    // after the first two choices, which is why the loop can tap it again, and is gone after the
    // third.
    for (const char* choice : {"btnContinue", "btnReset", "btnReturn"}) {
        Tap("btnGameBack");
        EXPECT_EQ(game_time::Scale(), 0);
        Tap(choice);
        EXPECT_EQ(game_time::Scale(), 1);
    }
    EXPECT_THAT(ran, ElementsAre("at once", "asked", "continued", "reset", "returned"));
    EXPECT_FALSE(SceneObject::Find("btnGameBack"));
}

TEST_F(OverlayTest, OnlyAWellFormedInstallAnswerIsRecorded) {
    using enum promotion::AppRecommendType;
    // Send reports true for malformed answers too, so its result says nothing about whether an
    // answer was recorded. The checks follow the whole list, which also shows that the later bad
    // answers leave the earlier record alone.
    for (const char* answer : {"1&3", "1&0", "0&0", "", "1", "x&1", "1&1&1", "1&5", "1&-1"}) {
        EXPECT_TRUE(manager->Owner().Send("BackIsInstallation", answer));
    }
    auto& apps = promotion::AppListService::getInstance();
    EXPECT_TRUE(apps.CheckAppInstall(Chinese));
    EXPECT_FALSE(apps.CheckAppInstall(Spell) || apps.CheckAppInstall(English));
    EXPECT_TRUE(WasLogged("1&5"));
}

}  // namespace
}  // namespace pomari::shell
