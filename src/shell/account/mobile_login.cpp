/*
 * Runs the phone login panel from opening to closing. Open creates the panel from its template and
 * stores the opener's callback; the two buttons check their fields and start a UserDal routine,
 * whose reply arrives in OnCaptcha or OnLogin. A code that was sent starts a countdown, during
 * which the button stays locked. A successful login stores the user in Membership and closes the
 * panel, and Close tells the opener how it ended.
 */
#include "shell/account/mobile_login.h"

#include "engine/assets/asset_source.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "server/membership.h"
#include "server/user_dal.h"
#include "shell/game_manager.h"

namespace pomari::shell {
namespace {

const Registration<MobileLogin, SceneScript> kRegistration("MobileLogin");

constexpr int kResendSeconds = 60;
constexpr int kWaitingFontSize = 20;
constexpr int kCountdownFontSize = 35;

void Tell(const std::string& message) { GameManager::EnsureExists().ShowMsg(message); }

// Shows the reminder itself when the field is empty, so callers only have to return.
bool IsFilledIn(const InputField& field, const char* reminder) {
    if (field.text.empty()) Tell(reminder);
    return !field.text.empty();
}

constexpr const char* kAskForNumber = "请输入手机号码";

}  // namespace

void MobileLogin::Describe(Type<MobileLogin>& type) {
    type.Field("inputMobile", &MobileLogin::inputMobile)
        .Field("inputCaptcha", &MobileLogin::inputCaptcha)
        .Field("btnVerify", &MobileLogin::btnVerify)
        .Field("countdown", &MobileLogin::countdown)
        .Method("onClickCaptcha", &MobileLogin::onClickCaptcha)
        .Method("onMobileLogin", &MobileLogin::onMobileLogin)
        .Method("onCloseMobileLogin", &MobileLogin::onCloseMobileLogin);
}

void MobileLogin::Open(CloseCallback onClose) {
    Instantiate("Prefabs/MobileLogin")->Get<MobileLogin>()->onClose = std::move(onClose);
}

void MobileLogin::OnStart() { textCountdown = countdown->Get<Text>(); }

void MobileLogin::onClickCaptcha() {
    if (!IsFilledIn(*inputMobile, kAskForNumber)) return;
    // Locks the button before the request starts, so that a second code is not asked for while the
    // first is under way. OnCaptcha unlocks it after a failure, BeginCountdown at zero.
    SetCodeAvailable(false);
    textCountdown->text = "正在获取...";
    textCountdown->fontSize = kWaitingFontSize;
    StartRoutine(server::UserDal::GetCaptcha(inputMobile->text, {this, &MobileLogin::OnCaptcha}));
}

void MobileLogin::OnCaptcha(bool ok, const std::string& message, const bool& /*wasSent*/) {
    if (!ok) {
        Tell(message.empty() ? "获取验证码失败" : message);
        return SetCodeAvailable(true);
    }
    textCountdown->fontSize = kCountdownFontSize;
    // BeginCountdown subtracts before it shows the number, so 60 appears as 59 at once and the
    // button returns after 59 waits of one second.
    countdownNum = kResendSeconds;
    BeginCountdown();
}

void MobileLogin::BeginCountdown() {
    textCountdown->text = std::to_string(--countdownNum);
    if (countdownNum <= 0) return SetCodeAvailable(true);
    After(1, {this, &MobileLogin::BeginCountdown});
}

void MobileLogin::SetCodeAvailable(bool available) {
    btnVerify->SetEnabled(available);
    btnVerify->Owner().Get<Image>()->sprite = resources::Source()->Find<Sprite>(
        available ? "Sprites/Login/mobile_verifi_on" : "Sprites/Login/mobile_verifi_off");
    btnVerify->Owner().Child("Text")->SetActive(available);
    countdown->SetActive(!available);
}

void MobileLogin::onMobileLogin() {
    // The second check runs only when the first passes, so two empty fields bring up just the
    // reminder for the number.
    if (!IsFilledIn(*inputMobile, kAskForNumber) || !IsFilledIn(*inputCaptcha, "请输入手机验证码")) return;
    StartRoutine(server::UserDal::MobileLogin(inputMobile->text, inputCaptcha->text, {this, &MobileLogin::OnLogin}));
}

void MobileLogin::OnLogin(bool ok, const std::string& message, const std::optional<server::UserInfo>& user) {
    GameManager::EnsureExists().HideLoading();
    if (ok) {
        // Relies on UserDal to supply a user whenever it reports success; `user` may be empty only
        // on failure.
        server::Membership::Instance().SetUserInfo(*user);
        Tell("登录成功");
        Close(true);
    } else if (!message.empty()) {
        Tell(message);
    }
}

void MobileLogin::Close(bool signedIn) {
    Owner().Destroy();
    // The member is emptied before the callback runs, so the opener's callback cannot be run
    // twice.
    std::exchange(onClose, {})(signedIn);
}

}  // namespace pomari::shell
