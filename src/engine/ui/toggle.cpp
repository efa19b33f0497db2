/*
 * Keeps a switch, its check mark and its group in step, with all changes going through one setter
 * that ignores a repeated value.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<Toggle, Button> kRegistration("Toggle");

}  // namespace

void Toggle::Describe(Type<Toggle>& type) {
    type.Property("isOn", &Toggle::IsOn, &Toggle::SetOn)
        .Field("checkMark", &Toggle::checkMark)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

Handle<Toggle> Toggle::ActiveIn(const SceneObject& group) {
    for (const Handle<Toggle> toggle : group.GetAllBelow<Toggle>(true)) {
        if (toggle->isOn && toggle->group.Get() == &group) return toggle;
    }
    return {};
}

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    // The other toggle goes off first, so its listeners hear of it before this one's do.
    if (const Handle<Toggle> other = value && group ? ActiveIn(*group) : nullptr) other->SetOn(false);
    isOn = value;
    ShowState();
    // The value that a file gives is no change.
    if (Owner().IsActiveInHierarchy()) onValueChanged(isOn);
}

void Toggle::Click() {
    // In a group a click can only switch on; clicking the active toggle changes nothing, but still
    // counts as a button click.
    SetOn(group || !isOn);
    Button::Click();
}

void Toggle::ShowState() const {
    if (checkMark) checkMark->SetActive(isOn);
}

}  // namespace pomari
