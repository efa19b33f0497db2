/*
 * Puts up the loading screen, then begins the item it was created for. `OnCreate` remembers that
 * item, and `BeginItem` compares it with the current one before starting it.
 */
#include "loading/loading.h"

#include "engine/platform/screen.h"
#include "engine/scene/template.h"
#include "loading/items/base_load_ctrl.h"
#include "loading/loading_ctrl.h"

namespace pomari::loading {
namespace {

const Registration<Loading, SceneScript> kRegistration("Loading");

constexpr float kBeginDelay = 1;

}  // namespace

void Loading::Describe(Type<Loading>& type) {
    type.Field("btnBack", &Loading::btnBack).Method("ClickBack", &Loading::ClickBack);
}

void Loading::OnCreate() {
    screen::orientation = screen::Orientation::EitherLandscape;
    item = LoadingCtrl::getInstance().GetCurrent().get();
    // The enum name picks the template: `Loading1` gives "Prefabs/Loading/Loading1".
    if (item) Instantiate("Prefabs/Loading/" + ToString(item->LoadSceneType));
}

void Loading::OnStart() {
    // Both timers start together, so the button appears nine seconds after the item's turn to
    // begin.
    After(kLoadingBackButtonDelay, {this, [this] { btnBack->SetActive(true); }});
    After(kBeginDelay, {this, &Loading::BeginItem});
}

void Loading::BeginItem() {
    // If there was no item then and there is none now, the two nulls match and `LoadScene` does
    // nothing.
    LoadingCtrl& queue = LoadingCtrl::getInstance();
    // Whoever has left meanwhile has a load of their own, or none.
    if (queue.IsLoading && queue.GetCurrent().get() == item.Get()) queue.LoadScene();
}

void Loading::ClickBack() { LoadingCtrl::getInstance().GoBack(); }

}  // namespace pomari::loading
