/*
 * Runs three kinds of pager over the same five pages and checks where the content comes to rest
 * and which page numbers are reported; the row of dots is checked on its own. MakePager builds the
 * scroll view around the component under test, sizes the content and steps once before it hands
 * the pager out. The tests then attach noteChange, which collects reports in order in changes, and
 * drag with Swipe. Page numbers count from 0.
 */
#include "engine/core/error.h"
#include "engine/platform/screen.h"
#include "loading/messenger.h"
#include "promotion/paging/main_page_scroll_view.h"
#include "promotion/paging/page_control.h"
#include "promotion/paging/page_view.h"
#include "support/engine_test.h"

namespace pomari::promotion {
namespace {

using testing::ElementsAre;

class PagingTest : public test::EngineTest {
protected:
    /// Five pages of 520 by 520.
    template <class T>
    T& MakePager(const std::string& component, bool vertical = false) {
        // With anchor and pivot at the top left, the content rests at 0 on the first page. Each
        // later page adds -520 to x, or +520 to y in a vertical pager.
        const auto object =
            Build(R"({"name": "view", "size": [520, 520], "components": {"ScrollView": {"content": "Content"}, )" +
                      component + R"(},
            "children": [{"name": "Content", "anchor": "top-left", "pivot": [0, 1], "children": [
                {"name": "0"}, {"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}]}]})",
                  canvas);
        view = object->Get<ScrollView>();
        view->horizontal = !vertical;
        view->vertical = vertical;
        view->content->SetSize(vertical ? Vec2(520, 2600) : Vec2(2600, 520));
        Step();
        return *object->Get<T>();
    }

    // A negative x drags towards later pages, and so does a positive y in a vertical pager. The
    // time that follows lets the pager settle, or with a slow one lets the next drag begin in
    // mid-glide.
    void Swipe(float x, float y = 0, float thenSeconds = 0.3f) {
        Drag(screen::Size() / 2.0f, screen::Size() / 2.0f + Vec2(x, y));
        StepSeconds(thenSeconds);
    }

    const Handle<SceneObject> canvas =
        Build(R"({"name": "AudioDub", "components": {"Canvas": {}, "AudioSource": {}}})");
    Handle<ScrollView> view;
    std::vector<int> changes;
    const Callback<void(int)> noteChange{&owner, [this](int page) { changes.push_back(page); }};
};

TEST_F(PagingTest, AVerticalPagerStartsAtTheTopAndMovesAtMostOnePageForEachDrag) {
    auto& pager = MakePager<PageView>(R"("PageView": {"IsVertical": true})", true);
    pager.OnPageChanged = noteChange;
    // Binding twice must not double the reports: the calls below still leave one entry for each
    // change.
    pager.ReBinding();
    pager.ReBinding();
    // The pages are 0 to 4, so 5 is outside them and reports nothing.
    pager.pageTo(5);
    pager.pageTo(1);
    // 1500 is almost three pages long, yet it turns only from page 1 to page 2, which rests at 2 *
    // 520 = 1040.
    Swipe(0, 1500);

    EXPECT_THAT(changes, ElementsAre(1, 2));
    EXPECT_FLOAT_EQ(view->content->AnchoredPosition().y, 1040);
}

TEST_F(PagingTest, TheCarouselAnnouncesEveryDragButReportsOnlyChanges) {
    std::vector<int> announced;
    loading::Messenger<int>::AddListener("IndexChange", {&owner, [&](int page) { announced.push_back(page); }});
    auto& pager = MakePager<ZuvMoreApp::PageView>(R"("ZuvMoreApp.PageView": {})");
    pager.OnPageChanged = noteChange;
    // The first drag pulls away from the later pages and ends on page 0. The next two fall on
    // either side of half a page, 260: -200 slides back to page 0 and -300 goes on to page 1.
    for (const float distance : {300, -200, -300}) Swipe(distance);

    EXPECT_THAT(announced, ElementsAre(0, 0, 1));
    EXPECT_THAT(changes, ElementsAre(1));
    // The first release lies nearer the second page than the first.
    EXPECT_TRUE(WasLogged("temp->0."));
    EXPECT_FLOAT_EQ(view->content->AnchoredPosition().x, -520);
    EXPECT_FALSE(pager.isMove);
}

TEST_F(PagingTest, AShortSwipeTurnsTheSlowPagerAlsoInMidGlide) {
    auto& pager = MakePager<MainPageScrollView>(R"("MainPageScrollView": {})");
    pager.Init();
    pager.SetPagechangeListener(noteChange);
    // -40 is too short to turn a page, while -100 is enough although it is far below half of 520.
    // The last drag comes 0.3 seconds after the one before, during its glide, and still counts
    // from page 1 to page 2.
    for (const float distance : {300, -40, -100, -100}) Swipe(distance);
    StepSeconds(3.4f);

    EXPECT_THAT(changes, ElementsAre(1, 2));
    EXPECT_FLOAT_EQ(view->content->AnchoredPosition().x, -1040);
}

TEST_F(PagingTest, TheDotsStandInARowAndOneIsLit) {
    for (const char* file : {"on.png", "off.png"}) AddAsset(file, Bitmap(20, 20).EncodePng());
    const auto row =
        Build(R"({"name": "row", "components": {"PageControl": {"spritePageOn": "on", "spritePageOff": "off"}}})");
    row->Get<PageControl>()->BindingPage(3);
    row->Get<PageControl>()->pageChanged(2);
    // Three dots have the indexes 0 to 2, so 4 matches none and the dot at 2 stays lit.
    row->Get<PageControl>()->pageChanged(4);

    // Three dots of 20 with gaps of 8 make 3 * 20 + 2 * 8 = 76. Their centres are 28 apart around
    // the middle, which puts the last one at x = 28.
    EXPECT_EQ(row->Size(), Vec2(76, 20));
    EXPECT_EQ(row->ChildAt(2)->LocalPosition(), Vec3(28, 0, 0));
    EXPECT_EQ(row->ChildAt(0)->Get<Image>()->sprite->name, "off");
    EXPECT_EQ(row->ChildAt(2)->Get<Image>()->sprite->name, "on");

    const auto unset = Build(R"({"name": "unset", "components": {"PageControl": {"spritePageOn": "on"}}})");
    EXPECT_THAT([&] { unset->Get<PageControl>()->BindingPage(3); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("unset has no picture")));
}

}  // namespace
}  // namespace pomari::promotion
