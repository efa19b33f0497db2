/*
 * Keeps the details of one thing to share and hands them to the host app when a button on the
 * share panel is clicked. The Show methods fill the fields and open the panel; the static click
 * methods need no panel and can be called directly. The host gets everything as strings, with the
 * type first.
 */
#include "promotion/share.h"

#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"

namespace pomari::promotion {
namespace {

const Registration<Share, SceneScript> kRegistration("Share");

constexpr int kPage = 1;
constexpr int kPicture = 2;
constexpr const char* kChat = "0";
constexpr const char* kMoments = "1";

void CallHost(const char* method, const std::vector<std::string>& arguments) {
    // Without a host the share is silently dropped.
    if (const auto host = Host::Current()) host->Call(method, arguments);
}

}  // namespace

void Share::Describe(Type<Share>& type) {
    type.Method("ShowShareUrlUI", &Share::ShowShareUrlUI, {"obj", "url", "title", "description", "thumbImageUrl"})
        .Method("ShowShareImageUI", &Share::ShowShareImageUI, {"obj", "url"});
}

void Share::ShowShareUrlUI(Handle<SceneObject> obj, Words url, Words title, Words description, Words thumbImageUrl) {
    shareingType = kPage;
    shareUrl = url;
    shareTitle = title;
    shareDescription = description;
    shareThumbImageUrl = thumbImageUrl;
    ShowPanel(obj);
}

void Share::ShowShareImageUI(Handle<SceneObject> obj, Words url) {
    log::Info("ShowShareImageUI 1{}", obj->name);
    log::Info("ShowShareImageUI 2{}", url);
    log::Info("ShowShareImageUI {}{}", shareUI ? 3 : 4, url);
    ShowShareUrlUI(obj, url, "", "", "");
    // Has to come after the call above, which sets the type to kPage. The panel reads the type
    // only on a click, so the late change still counts.
    shareingType = kPicture;
}

void Share::wxpyShareBtnClick(int shareingType, Words url, Words title, Words description, Words thumbImageUrl) {
    log::Info("分享到微信朋友");
    CallHost("weChatShare", {std::to_string(shareingType), url, title, description, thumbImageUrl, kChat});
}

void Share::wxpyqShareBtnClick(int shareingType, Words url, Words title, Words description, Words thumbImageUrl) {
    log::Info("分享到微信朋友圈");
    CallHost("weChatShare", {std::to_string(shareingType), url, title, description, thumbImageUrl, kMoments});
}

void Share::QQShareBtnClick(int shareingType, Words url, Words title, Words description, Words thumbImageUrl) {
    log::Info("分享到QQ朋友");
    CallHost("qqShare", {std::to_string(shareingType), url, title, description, thumbImageUrl});
}

void Share::ShowPanel(Handle<SceneObject> parent) {
    // A panel that exists is only shown again, and `parent` is then ignored. If the prefab could
    // not be made, the handle stays empty and the next call tries again.
    if (shareUI) return shareUI->SetActive(true);
    shareUI = Instantiate("Prefabs/Share/Share", parent);
    if (!shareUI) return;
    Bind("Box/wxpy", &wxpyShareBtnClick);
    Bind("Box/wxpyq", &wxpyqShareBtnClick);
    Bind("Box/qq", &QQShareBtnClick);
    shareUI->Child("Box/choose")->Get<Button>()->onClick.Add({this, [this] { shareUI->SetActive(false); }});
}

// The three share methods have the same signature, so one binder serves them all. The fields are
// read at the click and not at binding time, which lets the buttons, bound once, send whatever the
// latest Show call stored. Sharing does not close the panel; the "Box/choose" button does.
void Share::Bind(const char* button, decltype(&QQShareBtnClick) share) {
    const auto send = [this, share] {
        share(shareingType, shareUrl, shareTitle, shareDescription, shareThumbImageUrl);
    };
    shareUI->Child(button)->Get<Button>()->onClick.Add({this, send});
}

}  // namespace pomari::promotion
