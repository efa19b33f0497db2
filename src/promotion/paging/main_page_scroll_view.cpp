/*
 * Makes a scroll view come to rest on whole pages. Init turns the page count into normalised
 * positions; a drag or an outside call then picks one through scrollToPage, which only records the
 * target, and OnFrame moves the view. Until Init has found two or more pages the list is empty and
 * no glide starts.
 */
#include "promotion/paging/main_page_scroll_view.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "toolkit/audio_helper.h"

namespace pomari::promotion {
namespace {

const Registration<MainPageScrollView, SceneScript> kRegistration("MainPageScrollView");

}  // namespace

void MainPageScrollView::Describe(Type<MainPageScrollView>& type) {
    type.Field("scroltype", &MainPageScrollView::scroltype)
        .Field("movetime", &MainPageScrollView::movetime)
        .Field("offset", &MainPageScrollView::offset);
}

void MainPageScrollView::Init() {
    pages.clear();
    if (!Get<ScrollView>()) return log::Error("不存在组件ScrollRect");
    const int pagecount = SceneObject::Find("Content")->ChildCount();
    if (pagecount == 1) return log::Error("只有一页 不用滚动");
    for (int page = 0; page < pagecount; ++page) {
        const float position = static_cast<float>(page) / (pagecount - 1);
        // Four pages lie at 0, 1/3, 2/3 and 1; a vertical view counts down from 1. A single page
        // would divide by zero here.
        pages.push_back(RunsVertically() ? 1 - position : position);
    }
}

void MainPageScrollView::scrollToPage(int page) {
    if (pages.empty()) return;
    currentindex = std::clamp<int>(page, 0, std::ssize(pages) - 1);
    ismoving = true;
    timer = 0;
    startmovepos = Position();
}

void MainPageScrollView::OnFrame() {
    // A glide takes seconds, and must not pull the page out from under a finger.
    if (!ismoving || isDraging) return;
    timer += game_time::Delta() * movetime;
    ismoving = timer < 1;
    // At a movetime of 0.3 a glide lasts about 3.3 seconds. The cap at 1 makes its last step land
    // exactly on the page.
    SetPosition(glm::mix(startmovepos, pages.at(currentindex), std::min(timer, 1.0f)));
}

void MainPageScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    isDraging = true;
    startPos = rect().NormalizedPosition();
}

void MainPageScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    isDraging = false;
    if (pages.empty()) return;
    const Vec2 endPos = rect().NormalizedPosition();
    const float dx = endPos.x - startPos.x;
    if (glm::abs(dx) <= offset) return scrollToPage(NearestPage(pages, Position(), currentindex));

    const int previous = currentindex;
    scrollToPage(currentindex + (dx > 0 ? 1 : -1));
    // Past either end the clamp keeps the index: the view glides back, without sound or callback.
    if (currentindex == previous) return;
    toolkit::AudioHelper::PlayAudio(SceneObject::Find("AudioDub")->Get<AudioSource>(), "English/Main/drag");
    action(currentindex);
}

}  // namespace pomari::promotion
