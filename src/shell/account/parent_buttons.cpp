/*
 * Opens the phone login and the agreement pages from the main scene. ClickLogin gives MobileLogin
 * a callback for the outcome, while both agreement buttons go through Show and differ only in the
 * Agreement constant that they pass.
 */
#include "engine/platform/application.h"
#include "engine/scene/template.h"
#include "server/progress_service.h"
#include "shell/account/mobile_login.h"
#include "shell/account/protocol_web_view.h"

namespace pomari::shell {
namespace {

struct Agreement {
    const char* title;
    const char* pageTemplate;
    const char* addressSetting;
    const char* builtInPage;  ///< Shown when the setting is empty.
};

constexpr Agreement kTerms{"用户协议", "Prefabs/ProtocolWebView", "UserAgreementUrl", "Pages/agreement.html"};
constexpr Agreement kPrivacy{"隐私政策", "Prefabs/ProtocolNewWebView", "PrivacyPolicyUrl", "Pages/privacy.html"};

/// The main scene's buttons for grown-ups: the phone login and the two agreements.
class ParentButtons : public SceneScript {
public:
    static void Describe(Type<ParentButtons>& type) {
        type.Method("ClickLogin", &ParentButtons::ClickLogin)
            .Method("ClickAgreement", &ParentButtons::ClickAgreement)
            .Method("ClickPrivacy", &ParentButtons::ClickPrivacy);
    }

private:
    void ClickLogin() {
        MobileLogin::Open([](bool signedIn) {
            // A panel that was closed without a login reports false, and progress is then left
            // alone.
            if (signedIn) server::ProgressService::getInstance().UpdateProgress(true);
        });
    }
    void ClickAgreement() { Show(kTerms); }
    void ClickPrivacy() { Show(kPrivacy); }

    static void Show(const Agreement& agreement) {
        const std::string address = application::Setting(agreement.addressSetting);
        // Asks for the base type, so that each template can carry its own kind of page.
        ProtocolPage& page = *Instantiate(agreement.pageTemplate)->Get<ProtocolPage>();
        page.titleText->text = agreement.title;
        page.protocolURL = address.empty() ? WebView::BuiltInAddress(agreement.builtInPage) : address;
        // Must come after the title and the address are set, because it loads protocolURL at once.
        // The call is virtual, so ProtocolNewWebView adds its close handler here.
        page.StartLoadWebView();
    }
};

const Registration<ParentButtons, SceneScript> kRegistration("ParentButtons");

}  // namespace
}  // namespace pomari::shell
