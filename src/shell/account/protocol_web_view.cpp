/*
 * Shows an agreement in a web view and closes it again. The opener fills in the fields and calls
 * StartLoadWebView, which loads the address and fades or brings the view in over kShowSeconds.
 * Each frame then looks for a released tap on the back collider, while the web view can also ask
 * to be closed through onShouldClose.
 */
#include "shell/account/protocol_web_view.h"

#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/physics/queries.h"
#include "engine/ui/canvas.h"

namespace pomari::shell {
namespace {

const Registration<ProtocolPage, SceneScript> kBaseRegistration("ProtocolPage");
const Registration<ProtocolWebView, ProtocolPage> kRegistration("ProtocolWebView");
const Registration<ProtocolNewWebView, ProtocolPage> kNewRegistration("ProtocolNewWebView");

constexpr float kShowSeconds = 0.4f;

}  // namespace

void ProtocolPage::Describe(Type<ProtocolPage>& type) {
    type.Field("webView", &ProtocolPage::webView)
        .Field("protocolURL", &ProtocolPage::protocolURL)
        .Field("titleText", &ProtocolPage::titleText);
}

void ProtocolPage::StartLoadWebView() {
    webView->allowsFileAccess = true;
    webView->Load(protocolURL);
    webView->Show(kShowSeconds);
}

void ProtocolPage::OnStart() {
    // Destroys the page without running ActionClose, which only Close does.
    webView->onShouldClose.Add({this, [this] { Owner().Destroy(); }});
}

void ProtocolPage::OnFrame() {
    if (!pointer::WasReleased()) return;
    // Through the page's own space, since an overlay's colliders do not lie where the camera looks.
    const Vec3 point = Owner().ToWorld({Canvas::ScreenToLocal(Owner(), pointer::Position()), 0});
    if (const auto hit = physics::ObjectAt(point); hit && hit->name == "BtnBack") Close();
}

void ProtocolPage::Close() {
    Owner().Destroy();
    std::exchange(ActionClose, {})();
}

void ProtocolWebView::Describe(Type<ProtocolWebView>& type) { type.Method("ClickClose", &ProtocolWebView::ClickClose); }

void ProtocolWebView::OnFrame() {
    // Returns at once, so that a back press and a tap in the same frame do not close the page
    // twice.
    if (keyboard::WasBackPressed()) return ClickClose();
    ProtocolPage::OnFrame();
}

void ProtocolNewWebView::StartLoadWebView() {
    // Comes in addition to the base's handler, so that ActionClose also runs when the web view
    // asks to be closed.
    webView->onShouldClose.Add({this, [this] { Close(); }});
    ProtocolPage::StartLoadWebView();
}

}  // namespace pomari::shell
