#pragma once

#include <string>

#include "engine/scene/scene_script.h"
#include "server/api_results.h"

namespace pomari {
class Button;
class InputField;
class Text;
}  // namespace pomari

namespace pomari::server {
struct UserInfo;
}

namespace pomari::shell {

/// The panel in which a parent signs in with a phone number and the code that is sent to it.
class MobileLogin : public SceneScript {
public:
    using CloseCallback = Callback<void(bool signedIn)>;

    static void Describe(Type<MobileLogin>& type);

    /// Opens the panel over the current screen.
    static void Open(CloseCallback onClose);

    void onClickCaptcha();
    void onMobileLogin();
    void onCloseMobileLogin() { Close(false); }

private:
    void OnStart() override;
    void OnCaptcha(bool ok, const std::string& message, const bool& wasSent);
    void OnLogin(bool ok, const std::string& message, const std::optional<server::UserInfo>& user);
    void BeginCountdown();
    /// While it is not, the countdown stands in place of the button's label.
    void SetCodeAvailable(bool available);
    void Close(bool signedIn);

    Handle<InputField> inputMobile;
    Handle<InputField> inputCaptcha;
    Handle<Button> btnVerify;
    Handle<SceneObject> countdown;

    Handle<Text> textCountdown;
    int countdownNum = 0;
    CloseCallback onClose;
};

}  // namespace pomari::shell
