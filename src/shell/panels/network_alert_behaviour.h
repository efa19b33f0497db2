#pragma once

#include "engine/audio/audio_source.h"
#include "shell/panels/dialog.h"

namespace pomari::shell {

/// A spoken one-button alert that exists only while it is shown. With a setting key it offers not to remind again;
/// honouring that preference is up to the caller.
class NetworkAlertBehaviour : public Dialog {
public:
    static void Describe(Type<NetworkAlertBehaviour>& type);

    void ShowAlert(const std::string& msg, const std::string& alertSettingKey = {}, Action actionConfirm = {},
                   const std::string& audio = {}, TextAlign textAlign = TextAlign::MiddleCenter,
                   const std::string& confirmTitle = {}, const std::string& title = {});

private:
    void ClickNoAlert();
    void OnClickConfirm();
    void SetNoAlert(bool selected);

    Handle<SceneObject> btnNoAlertSetting;
    Handle<SceneObject> noAlertSelected;
    Handle<AudioSource> audioSource;
    Handle<Text> textConfirm;
    Action confirmAciton;
    std::string settingKey;
};

}  // namespace pomari::shell
