/*
 * Builds a row of dots under its own object and swaps their sprites to mark the open page.
 * BindingPage has to run before pageChanged has any dots to light.
 */
#include "promotion/paging/page_control.h"

#include "engine/core/error.h"
#include "engine/core/format.h"

namespace pomari::promotion {
namespace {

const Registration<PageControl, SceneScript> kRegistration("PageControl");

constexpr float kGap = 8;

}  // namespace

void PageControl::Describe(Type<PageControl>& type) {
    type.Field("spritePageOn", &PageControl::spritePageOn).Field("spritePageOff", &PageControl::spritePageOff);
}

void PageControl::BindingPage(int totalPage) {
    if (!spritePageOff) throw Error("{} has no picture for its dots", Owner().Path());
    const Vec2 size = spritePageOff->texture->Size();
    // The gap lies only between dots, so the last one is taken off: three dots 10 wide need 3 * 18
    // - 8 = 46.
    Owner().SetSize({totalPage * (size.x + kGap) - kGap, size.y});
    imgItemList.clear();
    for (int page = 0; page < totalPage; ++page) {
        SceneObject& dot = SceneObject::Create(Format("pageControl{}", page), Owner());
        dot.PlaceAtEdge(Edge::Left, page * (size.x + kGap), size.x);
        dot.PlaceAtEdge(Edge::Top, 0, size.y);
        imgItemList.emplace_back(dot.Add<Image>());
    }
    // Until this call the new images have no sprite from here.
    pageChanged(0);
}

void PageControl::pageChanged(int index) {
    if (index > std::ssize(imgItemList)) return;
    for (int page = 0; page < std::ssize(imgItemList); ++page) {
        imgItemList[page]->sprite = page == index ? spritePageOn : spritePageOff;
    }
}

}  // namespace pomari::promotion
