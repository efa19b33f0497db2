/*
 * Keeps a list of normalised page positions and brings a scroll view to one of them, by a jump in
 * pageTo or by a short glide after a drag. The variants differ in page spacing, drag sensitivity
 * and whom they tell. Positions must be bound before either way works, and a page number is
 * reported through OnPageChanged only when it differs from the last.
 */
#include "promotion/paging/page_view.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "loading/messenger.h"

namespace pomari::promotion {
namespace {

const Registration<SnapPager, SceneScript> kBaseRegistration("SnapPager");
const Registration<PageView, SnapPager> kRegistration("PageView");
const Registration<ZuvCommom::PageView, SnapPager> kCommonRegistration("ZuvCommom.PageView");
const Registration<ZuvMoreApp::PageView, SnapPager> kMoreAppRegistration("ZuvMoreApp.PageView");

constexpr float kCarouselSpacing = 520;

}  // namespace

void SnapPager::Describe(Type<SnapPager>& type) {
    type.Field("smooting", &SnapPager::smooting).Field("sensitivity", &SnapPager::sensitivity);
}

void SnapPager::pageTo(int index) {
    if (index < 0 || index >= std::ssize(posList)) {
        log::Warning("页码不存在");
        return;
    }
    // A glide that went on would leave the view on another page than the one reported.
    stopMove = true;
    SetPosition(posList[index]);
    SetPageIndex(index);
}

void SnapPager::OnBeginDrag(const PointerEvent& /*event*/) {
    isDrag = true;
    startDragValue = Position();
}

void SnapPager::OnEndDrag(const PointerEvent& /*event*/) {
    isDrag = false;
    if (posList.empty()) return;
    // With sensitivity 1, a drag from 0 to 0.3 counts as if released at 0.6; with 0 the release
    // point itself counts.
    const float projected = std::clamp(Position() + (Position() - startDragValue) * sensitivity, 0.0f, 1.0f);
    const int oneStep = std::clamp(NearestPage(posList, projected), currentPageIndex - 1, currentPageIndex + 1);
    // A rebinding can leave fewer pages than the remembered index. From page 5 with three pages
    // left, the step limit gives 4 and this line brings it down to 2.
    const int page = std::min<int>(oneStep, std::ssize(posList) - 1);
    targethorizontal = posList[page];
    stopMove = false;
    startTime = 0;
    OnSettle(page);
    SetPageIndex(page);
}

float SnapPager::ScrollLength() const { return (rect().content->Size() - Owner().Size())[RunsVertically()]; }

// Divides by ScrollLength, so the content and this object must have their final sizes first. The
// ends are fixed at 0 and 1, and only the children between them use the spacing. A vertical list
// is reversed, which puts page 0 at 1.
void SnapPager::BindPages(float spacing) {
    posList = {0};
    for (int page = 1; page < rect().content->ChildCount() - 1; ++page)
        posList.push_back(spacing * page / ScrollLength());
    posList.push_back(1);
    if (RunsVertically()) std::ranges::reverse(posList);
}

void SnapPager::OnFrame() {
    if (isDrag || stopMove) return;
    startTime += game_time::Delta();
    // Mixes from the present position rather than the start, so the glide is quick at first. At a
    // smooting of 4 the weight reaches 1 after a quarter of a second and the view lands exactly.
    SetPosition(glm::mix(Position(), targethorizontal, std::min(startTime * smooting, 1.0f)));
    stopMove = startTime * smooting >= 1;
}

void SnapPager::SetPageIndex(int index) {
    // The new index is stored before the callback runs, so a pageTo from inside it compares with
    // the right page.
    if (std::exchange(currentPageIndex, index) != index) OnPageChanged(index);
}

void PageView::Describe(Type<PageView>& type) { type.Field("IsVertical", &PageView::IsVertical); }

void PageView::ReBinding() {
    BindPages(Owner().Size()[IsVertical]);
    for (size_t page = 0; page < posList.size(); ++page) log::Info("post_{}={}", page, posList[page]);
}

// May run more than once, since the list is rebuilt each time.
void ZuvMoreApp::PageView::BindingData() {
    log::Info("horizontalLength~~~  {}", ScrollLength());
    BindPages(kCarouselSpacing);
}

void ZuvMoreApp::PageView::OnStart() {
    log::Info("Start~~~");
    BindingData();
}

void ZuvMoreApp::PageView::OnBeginDrag(const PointerEvent& event) {
    isMove = true;
    SnapPager::OnBeginDrag(event);
}

void ZuvMoreApp::PageView::OnCloserPage(float distance) const { log::Info("temp->{}", distance); }

void ZuvMoreApp::PageView::OnSettle(int page) {
    After(0, {this, [this] { isMove = false; }});
    loading::Messenger<int>::Broadcast("IndexChange", page);
}

}  // namespace pomari::promotion
