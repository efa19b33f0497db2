#include "host/host_panel.h"

#include "engine/platform/browser.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace pomari::host {

void HostPanel::Show(Request request) {
    Close();
    shown = std::move(request);
    panel = Instantiate("Prefabs/HostPanel");
    panel->KeepAcrossScenes();

    const SceneObject& box = *panel->Child("Box");
    box.Child("Board/Title")->Get<Text>()->text = shown.title;
    box.Child("Message")->Get<Text>()->text = shown.text;
    box.Child("Subject")->Get<Text>()->text = shown.subject;
    box.Child("btnClose")->Get<Button>()->onClick.Add({this, &HostPanel::Close});
    box.Child("btnOpen")->Get<Button>()->onClick.Add({this, [this] { browser::Open(shown.address); }});
    box.Child("btnOpen")->SetActive(browser::CanOpen(shown.address));
}

void HostPanel::Close() {
    if (panel) std::exchange(panel, {})->Destroy();
    std::exchange(shown, {}).onClose();
}

}  // namespace pomari::host
