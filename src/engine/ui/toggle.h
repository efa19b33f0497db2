#pragma once

#include "engine/ui/button.h"

namespace pomari {

/// A button that each tap switches on or off. Of the toggles that name one `group`, a tap leaves exactly one on.
class Toggle : public Button {
public:
    static void Describe(Type<Toggle>& type);

    /// The toggle of a group that is on.
    static Handle<Toggle> ActiveIn(const SceneObject& group);

    bool IsOn() const { return isOn; }
    void SetOn(bool value);

    /// Shown while the toggle is on.
    Handle<SceneObject> checkMark;
    /// An object above all toggles of the group.
    Handle<SceneObject> group;
    Event<bool> onValueChanged;

private:
    void OnCreate() override { ShowState(); }
    void Click() override;
    void ShowState() const;

    bool isOn = false;
};

}  // namespace pomari
