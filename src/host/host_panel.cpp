/*
 * Shows one request at a time in a panel made from a prefab. `Show` closes the previous panel,
 * stores the request and wires the buttons, whose handlers later read the stored request. `Act`
 * and `Close` both take what they need out of that request before they run its callbacks.
 */
#include "host/host_panel.h"

#include "engine/platform/browser.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace pomari::host {
namespace {

/// The distance between the middles of two buttons side by side.
constexpr float kButtonsApart = 320;

}  // namespace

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
    SceneObject& open = *box.Child("btnOpen");
    open.Get<Button>()->onClick.Add({this, [this] { browser::Open(shown.address); }});
    open.SetActive(browser::CanOpen(shown.address));
    SceneObject& act = *box.Child("btnAct");
    act.Get<Button>()->onClick.Add({this, &HostPanel::Act});
    act.Child("Text")->Get<Text>()->text = shown.actionTitle;
    act.SetActive(bool(shown.action));
    if (open.IsActive() && act.IsActive()) {
        // Each button moves by half the distance, 160 to its own side. Two buttons that start at
        // the same place thus end up 320 apart.
        open.SetAnchoredPosition(open.AnchoredPosition() - Vec2(kButtonsApart / 2, 0));
        act.SetAnchoredPosition(act.AnchoredPosition() + Vec2(kButtonsApart / 2, 0));
    }
}

void HostPanel::Act() {
    // Copied first, because `Close` empties `shown`. The action runs last, so a panel that it
    // opens is not closed again here.
    const Action action = shown.action;
    Close();
    action();
}

void HostPanel::Close() {
    if (panel) std::exchange(panel, {})->Destroy();
    // The request is emptied before its callback runs, so `onClose` runs at most once for it, even
    // if the callback leads back here. The temporary keeps the callback alive during the call.
    std::exchange(shown, {}).onClose();
}

}  // namespace pomari::host
