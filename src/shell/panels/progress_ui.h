#pragma once

#include "engine/ui/image.h"
#include "shell/panels/dialog.h"

namespace pomari::shell {

/// The panel for work that takes a while: a bar or a spinner, and a cancel button.
class ProgressUI : public Dialog {
public:
    static void Describe(Type<ProgressUI>& type);

    /// `isloading` chooses the spinner instead of the bar.
    void ShowPanel(const std::string& title, const std::string& msg, bool isloading);
    void UpdateProgress(float progress) { imgProgressBar->fillAmount = progress; }
    void CloseProgress() { Owner().SetActive(false); }
    bool IsShowProgress() const { return Owner().IsActive(); }

private:
    void OnFrame() override;
    void ClickBtnCancel();

    Handle<SceneObject> goProgressBarBg;
    Handle<Image> imgProgressBar;
    Handle<SceneObject> goLoading;
    bool showLoading = false;
};

}  // namespace pomari::shell
