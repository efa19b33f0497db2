/*
 * Holds what both family screens share: the request behind a loading panel, the cards and their
 * buttons, and the download. A screen pairs BeginRequest with EndRequest, then calls AddCard and
 * Wire for each app. AddCard names the card after its package, which is how later news from the
 * host finds it.
 */
#include "promotion/lists/family_list.h"

#include "engine/core/log.h"
#include "engine/platform/browser.h"
#include "engine/platform/host.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "shell/game_manager.h"
#include "toolkit/async_image_behaviour.h"

namespace pomari::promotion {
namespace {

const Registration<FamilyList, SceneScript> kRegistration("FamilyList");

using shell::GameManager;

}  // namespace

void FamilyList::Describe(Type<FamilyList>& type) {
    type.Field("AppContent", &FamilyList::AppContent)
        .Method("OnClick", &FamilyList::OnClick)
        .Method("InstallAppReceiverBroadcast", &FamilyList::InstallAppReceiverBroadcast);
}

void FamilyList::InstallAppReceiverBroadcast(const std::string& pkgName) {
    for (const auto& card : AppContent->Children()) {
        // Keeps going after a match, since several cards may carry the same package name.
        if (card->name == pkgName) ShowInstalled(*card);
    }
}

void FamilyList::BeginRequest(Routine request) {
    isWaiting = true;
    GameManager::EnsureExists().ShowLoading("正在加载");
    StartRoutine(std::move(request));
}

bool FamilyList::EndRequest(bool ok, const std::string& failure) {
    // Cleared first, so that OnDestroy no longer hides a panel that this request has given up.
    isWaiting = false;
    GameManager::EnsureExists().HideLoading();
    if (!ok) GameManager::EnsureExists().ShowMsg(failure);
    return ok;
}

// The request ends with the scene, but the panel would stay over the next one.
void FamilyList::OnDestroy() {
    // The manager may be gone already when the scene is torn down, hence the test.
    if (isWaiting && GameManager::Instance()) GameManager::Instance()->HideLoading();
}

SceneObject& FamilyList::AddCard(const char* cardTemplate, Vec2 position, const ListedApp& app, const char* pictureName,
                                 const std::string& pictureUrl) {
    SceneObject& card = *Instantiate(cardTemplate, AppContent);
    card.name = app.package_name;
    card.SetAnchoredPosition(position);
    packageNameList.push_back(app.package_name);
    toolkit::AsyncImageBehaviour::Instance().SetImage(pictureUrl, card.Child(pictureName)->Get<Image>());
    return card;
}

void FamilyList::Wire(SceneObject& button) {
    button.SetActive(true);
    // The handler keeps a handle to the button, because OnClick needs its name and its card.
    button.Get<Button>()->onClick.Add({this, [this, pressed = Handle(&button)] { OnClick(pressed); }});
}

void FamilyList::Download(const ListedApp& app) {
    log::Info("Download {}", app.package_name);
    if (const auto host = Host::Current()) {
        // With a host, the Android address goes along with the package name; without one, the
        // browser opens the iOS address.
        host->Call("activityUtilsInvoke", {"goToScore", app.package_name, app.android_download_url, ""});
    } else {
        browser::Open(app.ios_download_url);
    }
}

}  // namespace pomari::promotion
