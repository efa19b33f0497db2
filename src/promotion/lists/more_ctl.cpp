/*
 * Shows the family's apps as cards whose single button reads open, download or in development.
 * OnList picks the state once the list has arrived, asking the host about each released app in
 * turn. A later broadcast from the host can still switch a card to open through ShowInstalled.
 */
#include "promotion/lists/more_ctl.h"

#include "engine/assets/asset_source.h"
#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "loading/package_scene_helper.h"
#include "promotion/lists/family_dal.h"

namespace pomari::promotion {
namespace {

const Registration<MoreCtl, FamilyList> kRegistration("MoreCtl");

constexpr float kCardSpacing = 373;
constexpr float kCardY = -280;
constexpr const char* kCardButton = "DownloadBtn";

/// The numbers end the names of the button's pictures.
enum class ButtonState { Open = 1, Download = 2, InDevelopment = 3 };

// Picture and label change together; Open, for example, is 1 and so takes Sprites/More/30001.
void ShowState(const SceneObject& card, ButtonState state, const char* label) {
    const SceneObject& button = *card.Child(kCardButton);
    button.Get<Image>()->sprite =
        resources::Source()->Find<Sprite>(Format("Sprites/More/3000{}", static_cast<int>(state)));
    button.Child("Text")->Get<Text>()->text = label;
}

// No host, a failed call or any answer but "true" counts as not installed, so the card offers the
// download and the rest of the list is still built.
bool IsInstalled(const std::string& packageName) {
    try {
        const auto host = Host::Current();
        return host && host->Call("isInstallPackageName", {packageName}) == "true";
    } catch (const std::exception& failure) {
        log::Warning("{}", failure.what());
        return false;
    }
}

}  // namespace

void MoreCtl::OnStart() { BeginRequest(MoreDal::GetResList({this, &MoreCtl::OnList})); }

void MoreCtl::OnList(bool ok, const std::string& message, const std::vector<MoreInfo>& list) {
    if (!EndRequest(ok, "获取app信息失败：" + message)) return;
    appListInfos = list;
    // Four apps make 4 * 373 = 1492, with the cards at 0, 373, 746 and 1119.
    AppContent->SetSize({kCardSpacing * list.size(), kDesignHeight});
    for (size_t index = 0; index < list.size(); ++index) {
        const MoreInfo& app = list[index];
        const SceneObject& card =
            AddCard("Prefabs/AppList/Item_0", {kCardSpacing * index, kCardY}, app, "Image", app.ImgUrl);
        Wire(*card.Child(kCardButton));
        if (!app.status) {
            ShowState(card, ButtonState::InDevelopment, "开发中");
            // Wire has shown and connected the button above; it stays visible as a label but takes
            // no taps.
            card.Child(kCardButton)->Get<Button>()->SetEnabled(false);
        } else if (IsInstalled(app.package_name)) {
            ShowInstalled(card);
        } else {
            ShowState(card, ButtonState::Download, "下载");
        }
    }
}

void MoreCtl::ShowInstalled(const SceneObject& card) const { ShowState(card, ButtonState::Open, kOpenLabel); }

void MoreCtl::OnClick(Handle<SceneObject> pressed) {
    log::Info("{}", pressed->name);
    if (pressed->name == kCardButton) {
        // Opening and downloading take the same path, and the host is left to tell them apart.
        Download(appListInfos.at(CardOf(*pressed)));
    } else if (pressed->name == "close") {
        loading::PackageSceneHelper::LoadScene("LevelScene");
    }
}

}  // namespace pomari::promotion
