/*
 * Drives the loading queue through whole loads, frame by frame, and checks at chosen moments what
 * is on screen, what is open and what has begun. Items enter through GoLoadingOnly, or through
 * AddScene followed by GoLoading; the screen is covered first and the item begins after that.
 * Items that do not finish hold a load at that point, so the back button and GoBack can be tried
 * on it. Open bundles, skeletons, messenger listeners and object counts are shared state, and the
 * tests look there for anything a load leaves behind.
 */
#include "engine/assets/bundle.h"
#include "engine/core/dispatcher.h"
#include "engine/core/error.h"
#include "engine/input/pointer.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/skeleton/armature_factory.h"
#include "loading/app_domain_bll.h"
#include "loading/caches/skeleton_cache.h"
#include "loading/items/load_back_scene_ctrl.h"
#include "loading/items/load_package_scene_ctrl.h"
#include "loading/items/load_video_scene_ctrl.h"
#include "loading/messenger.h"
#include "loading/package_scene_helper.h"
#include "loading/transitions/transition_behaviour.h"
#include "support/level_test.h"

namespace pomari::loading {
namespace {

using namespace testing;

/// Never finishes.
struct StuckItem : BaseLoadCtrl {
    // Counting the calls lets a test tell an item that never began (0) from one that was begun a
    // second time (2).
    void Begin() override { ++begun; }

    int begun = 0;
};

class LoadingTest : public test::LevelTest {
protected:
    // Without arguments this gives a StuckItem behind Loading1, which is a loading scene and not a
    // transition. That choice matters for leaving: the back button of a loading scene leads to
    // LevelScene, that of a transition to MainScene.
    template <class Item = StuckItem>
    static std::shared_ptr<Item> Make(LoadingType cover = LoadingType::Loading1) {
        const auto item = std::make_shared<Item>();
        item->LoadSceneType = cover;
        return item;
    }

    // Returns with the item already begun and the cover up. The check is an EXPECT because the
    // ASSERT macros return without a value and so cannot be used in a function that returns the
    // item.
    std::shared_ptr<StuckItem> StartStuck(LoadingType cover) {
        const auto item = Make(cover);
        queue.GoLoadingOnly(item);
        EXPECT_TRUE(StepUntil([&] { return item->begun > 0; }, 5));
        return item;
    }
};

class EveryCoverTest : public LoadingTest, public WithParamInterface<int> {
protected:
    // GetParam() may be used in a member initializer because GoogleTest sets the parameter before
    // it constructs the fixture.
    const LoadingType cover = static_cast<LoadingType>(GetParam());
};

// Range leaves out its end, so with three names it would yield 0, 1 and 2. This relies on the
// enumerators being numbered from 0 without gaps. The names become part of the test names, so each
// has to be unique.
INSTANTIATE_TEST_SUITE_P(Types, EveryCoverTest, Range<int>(0, EnumNames(LoadingType()).size()),
                         [](const auto& info) { return ToString(static_cast<LoadingType>(info.param)); });

// Goes into a level and back out under each cover. The first half proves that there is something
// to release, namely a skeleton, three bundles and three listeners; without it the checks for
// nothing left would pass trivially.
TEST_P(EveryCoverTest, LoadsALevelAndLeadsBackWithNothingLeft) {
    const int objectsBefore = Scene::ObjectCount();
    queue.GoLoadingOnly(LevelItem(cover));
    ASSERT_TRUE(Reaches("scene_1"));
    EXPECT_THAT(TakeNotes(), ElementsAre("scene_1 12 apple 1"));
    EXPECT_TRUE(ArmatureFactory::Shared().HasSkeleton(kHeroData));
    EXPECT_EQ(Bundle::OpenCount(), 3);
    EXPECT_TRUE(manager->GetIsShowStatus());
    EXPECT_FALSE(manager->IsShowTransition);
    Object listener;
    std::vector<std::string> heard;
    constexpr const char* kMessages[] = {"Main_Kept", "IndexChange", "main_Dropped"};
    for (const char* message : kMessages) {
        // The message pointer is captured by value, since the loop variable is gone by the time of
        // the broadcast, while heard is captured by reference and must outlive the listeners' last
        // call.
        Messenger<>::AddListener(message, {&listener, [&heard, message] { heard.emplace_back(message); }});
    }

    const auto back = Make<LoadBackSceneCtrl>(cover);
    // This load is the one expected to empty the caches: the skeleton is gone and the bundle count
    // falls from 3 to 0 once LevelScene is reached.
    back->ClearResources = true;
    back->BackSceneName = "LevelScene";
    queue.GoLoadingOnly(back);
    ASSERT_TRUE(Reaches("LevelScene"));
    EXPECT_FALSE(ArmatureFactory::Shared().HasSkeleton(kHeroData));
    EXPECT_FALSE(SkeletonCache::getInstance().CacheExist("", 0));
    EXPECT_EQ(Bundle::OpenCount(), 0);
    EXPECT_EQ(Scene::ObjectCount(), objectsBefore);
    // Two of the three names are expected to have lost their listeners, so the broadcast is told
    // not to require one. The name main_Dropped shows that a lower-case start does not keep a
    // listener.
    for (const char* message : kMessages) Messenger<>::Broadcast(message, MessengerMode::DONT_REQUIRE_LISTENER);
    EXPECT_THAT(heard, ElementsAre("Main_Kept")) << "only the app's own listeners outlive the lesson";
}

TEST_P(EveryCoverTest, HidesTheSceneAndOffersAWayOutOfAStuckLoad) {
    const auto item = StartStuck(cover);
    Step();
    // Draws the same frame over a chosen camera background. A pixel the cover leaves open would
    // come out black in one picture and white in the other, so equal pictures mean that the cover
    // is opaque everywhere.
    const auto drawOver = [&](Color background) {
        Camera::Main()->background = background;
        return Screenshot();
    };
    EXPECT_TRUE(drawOver(kBlack).rgba == drawOver(kWhite).rgba) << "The scene shows through";

    // The item has begun by now, but the button has to stay away until the delay has passed.
    EXPECT_FALSE(SceneObject::Find("btnBack"));
    StepSeconds(kLoadingBackButtonDelay);
    Tap("btnBack");
    // The loading scene leads back to the level list, a transition to the main scene.
    EXPECT_TRUE(Reaches(ToString(cover).starts_with("Transition") ? "MainScene" : "LevelScene")) << Scene::Name();
    // Still 1 after leaving, so the way out did not begin the item a second time.
    EXPECT_EQ(item->begun, 1);
    EXPECT_FALSE(manager->IsShowTransition);
}

TEST_P(EveryCoverTest, LeavingWhileItComesInNeverBeginsTheItem) {
    // With 0 frames GoBack comes before the engine has taken a step; 20 and 55 frames fall later,
    // while the cover is still coming in.
    for (const int frames : {0, 20, 55}) {
        const auto item = Make(cover);
        // The item's way back does nothing here, so the test looks at the item and the transition,
        // not at which scene follows.
        item->ActionBack = [] {};
        queue.GoLoadingOnly(item);
        Step(frames);
        queue.GoBack();
        // Gives a begin that was merely delayed, and not cancelled, enough time to show itself.
        StepSeconds(4);
        EXPECT_EQ(item->begun, 0);
        EXPECT_FALSE(SceneObject::FindFirst<TransitionBehaviour>());
    }
}

TEST_F(LoadingTest, TheWayOutOfAStuckTransitionReleasesTheLessonAndDropsWhatIsQueued) {
    // A real level comes first so that bundles, a skeleton and a ready script domain exist. They
    // must survive the stuck load, hence the count of 3 below, and be released only by the button.
    queue.GoLoadingOnly(LevelItem(LoadingType::TransitionMath));
    ASSERT_TRUE(Reaches("scene_1"));
    manager->ShowBtnBack();
    const auto stuck = Make(LoadingType::TransitionLesson), next = Make();
    queue.AddScene(stuck);
    queue.AddScene(next);
    queue.GoLoading();
    StepSeconds(kLoadingBackButtonDelay + 0.5f);
    ASSERT_EQ(stuck->begun, 1);
    EXPECT_EQ(Bundle::OpenCount(), 3);

    Tap("btnBack");
    EXPECT_TRUE(Reaches("MainScene"));
    EXPECT_FALSE(manager->GetIsShowStatus());
    EXPECT_FALSE(queue.HaveScene());
    EXPECT_EQ(Bundle::OpenCount(), 0);
    EXPECT_FALSE(AppDomainBll::getInstance().IsReady);
    EXPECT_FALSE(ArmatureFactory::Shared().HasSkeleton(kHeroData));
    EXPECT_FALSE(SkeletonCache::getInstance().CacheExist("", 0));
    // The queued item could still begin after the scene change, so the test waits before it checks
    // that nothing has moved on.
    StepSeconds(4);
    EXPECT_EQ(next->begun, 0);
    EXPECT_EQ(Scene::Name(), "MainScene");

    EXPECT_FALSE(queue.GetCurrent());
    // With the current item gone and the queue empty, this must behave like a load without an
    // item: the button appears after its delay and leads to LevelScene, where leaving the
    // transition led to MainScene.
    queue.GoLoading();
    StepSeconds(kLoadingBackButtonDelay + 0.5f);
    EXPECT_EQ(stuck->begun, 1) << "the abandoned item began again";
    Tap("btnBack");
    EXPECT_TRUE(Reaches("LevelScene"));
}

TEST_F(LoadingTest, ItemsRunOneForEachGoLoadingInTheOrderQueued) {
    const auto first = Make(), second = Make();
    queue.AddScene(first);
    queue.AddScene(second);
    queue.GoLoading();
    // Queuing alone does not begin an item, and neither does the call to GoLoading: after 0.9
    // seconds the cover is still coming in. By 3.9 seconds the first item has begun, and the
    // second waits for its own GoLoading.
    StepSeconds(0.9f);
    EXPECT_EQ(first->begun, 0);
    StepSeconds(3);
    EXPECT_EQ(std::pair(first->begun, second->begun), std::pair(1, 0));
    queue.GoLoading();
    StepSeconds(3);
    EXPECT_EQ(std::pair(first->begun, second->begun), std::pair(1, 1));
}

TEST_F(LoadingTest, WithoutAnItemTheLoadingSceneStillLeadsToTheLevelList) {
    queue.GoLoading();
    StepSeconds(kLoadingBackButtonDelay + 0.5f);
    Tap("btnBack");
    EXPECT_TRUE(Reaches("LevelScene"));
}

TEST_F(LoadingTest, LeavingInAnyFrameOfALoadOpensNothingLate) {
    // Each round leaves the load one check later than the round before. The loop has no condition:
    // it ends when a load gets as far as scene_1, or when a failed ASSERT returns from the test.
    for (int frames = 0;; ++frames) {
        SCOPED_TRACE(frames);
        queue.GoLoadingOnly(LevelItem(LoadingType::Loading1));
        // Frames are counted from the first running activity, so that frames = 0 already falls
        // inside the load.
        ASSERT_TRUE(StepUntil([] { return Activity::Any(); }));
        int waited = 0;
        // The predicate counts its own calls. With frames = 3 it is false for 0, 1 and 2 and true
        // on the fourth call.
        ASSERT_TRUE(StepUntil([&] { return waited++ == frames; }));
        if (Scene::Name() == "scene_1") break;
        queue.GoBack();
        ASSERT_TRUE(Reaches("LevelScene"));
        // No note means that no lesson script got to run. The checks also guard the next round,
        // which has to start with nothing open.
        EXPECT_THAT(TakeNotes(), IsEmpty());
        EXPECT_EQ(Bundle::OpenCount(), 0);
        EXPECT_FALSE(ArmatureFactory::Shared().HasSkeleton(kHeroData));
        EXPECT_FALSE(SkeletonCache::getInstance().CacheExist("", 0));
    }
}

TEST_F(LoadingTest, ATransitionThatIsUpServesTheNextItemAndTakesThePresses) {
    // This button lies under the transition, and its action fails the test if a tap gets through
    // to it.
    manager->ShowBtnBack([] { FAIL() << "The press went through"; }, {}, true);
    StartStuck(LoadingType::TransitionSpell);
    Tap("btnGameBack");
    // A press in the middle of the screen, away from any named button, must be swallowed as well,
    // so the game never sees the pointer held.
    pointer::FeedDown(screen::Size() / 2.0f);
    Step();
    EXPECT_FALSE(pointer::IsHeld());

    const auto next = Make(LoadingType::TransitionMath);
    queue.GoLoadingOnly(next);
    // No step lies between queuing and this check: the screen is already covered, so the item
    // begins at once. The one TransitionBehaviour found below is reused even though the cover type
    // differs.
    EXPECT_EQ(next->begun, 1);
    EXPECT_THAT(SceneObject::FindAll<TransitionBehaviour>(), SizeIs(1));
}

TEST_F(LoadingTest, AnAnnouncementOfTheOldSceneDoesNotCloseATransitionThatIsComingIn) {
    const auto item = Make(LoadingType::Transition1);
    queue.GoLoadingOnly(item);
    // Five frames are far too few for the item to begin; with this cover it has not begun after 55
    // either. The message therefore arrives while the transition is still on its way in and must
    // not count as its own.
    Step(5);
    Messenger<>::Broadcast(MsgConst::LoadAllResourceComplete);
    StepSeconds(2);
    EXPECT_EQ(item->begun, 1);
    EXPECT_TRUE(manager->IsShowTransition);
}

TEST_F(LoadingTest, TheVideoItemLeavesItsTransitionToTheVideoScene) {
    AddAsset("Scenes/VideoScene.json", R"({"objects": []})");
    queue.GoLoadingOnly(Make<LoadVideoSceneCtrl>(LoadingType::TransitionLesson));
    StepSeconds(4);
    EXPECT_EQ(Scene::Name(), "VideoScene");
    // The queue is done with the item while the transition is still up. It waits for
    // LoadAllResourceComplete, which the test broadcasts in place of the video scene.
    EXPECT_FALSE(queue.IsLoading);
    EXPECT_TRUE(manager->IsShowTransition && manager->GetIsShowStatus());
    Messenger<>::Broadcast(MsgConst::LoadAllResourceComplete);
    EXPECT_TRUE(Reaches("VideoScene"));
}

TEST_F(LoadingTest, AnItemWhoseSceneIsMissingSaysSoAndLeadsBack) {
    const auto video = Make<LoadVideoSceneCtrl>(LoadingType::TransitionGame);
    const auto package = Make<LoadPackageSceneCtrl>(LoadingType::TransitionMath);
    const auto back = Make<LoadBackSceneCtrl>();
    // Assignment runs from right to left, so all three items get the same missing scene name.
    video->VideoSceneName = package->sceneName = back->BackSceneName = "Nowhere";
    // The element type is spelled out because a braced list of three different pointer types has
    // no common type to deduce.
    for (const auto& item : std::vector<std::shared_ptr<BaseLoadCtrl>>{video, package, back}) {
        queue.GoLoadingOnly(item);
        EXPECT_EQ(AwaitMessage(), "场景加载不成功");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
        Tap("PanelMessage/Box/btnCancel");
        EXPECT_TRUE(Reaches("LevelScene"));
    }
}

TEST_F(LoadingTest, AFailingCustomActionDoesNotLeaveTheScreenCovered) {
    const auto package = Make<LoadPackageSceneCtrl>(LoadingType::TransitionBack);
    const auto back = Make<LoadBackSceneCtrl>(LoadingType::TransitionBack);
    package->NoAddBackButton = false;
    package->sceneName = back->BackSceneName = "LevelScene";
    for (const auto& item : std::vector<std::shared_ptr<BaseLoadCtrl>>{package, back}) {
        // The exception must be caught and reported once, and the load must still be carried to
        // its end, or the transition would stay over LevelScene.
        item->ActionBackCustom = [](Handle<SceneObject>) { throw Error("broken"); };
        queue.GoLoadingOnly(item);
        EXPECT_TRUE(Reaches("LevelScene"));
        EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    }
}

}  // namespace
}  // namespace pomari::loading
