/*
 * Opens an alert with a sound and, if the caller names a setting, a toggle that is kept in the
 * preferences. `ShowAlert` fills the dialog, stores the action and the key, and starts the audio;
 * the confirm handler discards the object and runs the action. The saved integer is the toggle's
 * state, with 1 for selected, and `SetNoAlert` writes it together with the mark on screen.
 */
#include "shell/panels/network_alert_behaviour.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "toolkit/audio_helper.h"

namespace pomari::shell {
namespace {

const Registration<NetworkAlertBehaviour, Dialog> kRegistration("NetworkAlertBehaviour");

}  // namespace

void NetworkAlertBehaviour::Describe(Type<NetworkAlertBehaviour>& type) {
    type.Field("btnNoAlertSetting", &NetworkAlertBehaviour::btnNoAlertSetting)
        .Field("noAlertSelected", &NetworkAlertBehaviour::noAlertSelected)
        .Field("audioSource", &NetworkAlertBehaviour::audioSource)
        .Field("textConfirm", &NetworkAlertBehaviour::textConfirm)
        .Method("ClickNoAlert", &NetworkAlertBehaviour::ClickNoAlert)
        .Method("OnClickConfirm", &NetworkAlertBehaviour::OnClickConfirm);
}

void NetworkAlertBehaviour::ShowAlert(const std::string& msg, const std::string& alertSettingKey, Action actionConfirm,
                                      const std::string& audio, TextAlign textAlign, const std::string& confirmTitle,
                                      const std::string& title) {
    Open(msg, textAlign, title);
    confirmAciton = std::move(actionConfirm);
    // An empty title keeps the label that the text object already has.
    if (!confirmTitle.empty()) textConfirm->text = confirmTitle;

    settingKey = alertSettingKey;
    btnNoAlertSetting->SetActive(!settingKey.empty());
    // Opening with a key saves 1 at once, so the preference is on unless the user clicks the
    // toggle off. Without a key the toggle is hidden and nothing is saved.
    if (!settingKey.empty()) SetNoAlert(true);

    const std::string audioPath = audio.empty() ? "Common/network" : audio;
    toolkit::AudioHelper::PlayAudio(audioSource, audioPath);
}

void NetworkAlertBehaviour::ClickNoAlert() {
    const int value = Preferences::GetInt(settingKey);
    log::Info("ClickNoAlert settingVaue={}", value);
    // A saved 1 becomes 0, and every other value becomes 1.
    SetNoAlert(value != 1);
}

void NetworkAlertBehaviour::OnClickConfirm() {
    Owner().SetActive(false);
    Owner().Destroy();
    confirmAciton();
}

void NetworkAlertBehaviour::SetNoAlert(bool selected) {
    Preferences::SetInt(settingKey, selected ? 1 : 0);
    noAlertSelected->SetActive(selected);
}

}  // namespace pomari::shell
