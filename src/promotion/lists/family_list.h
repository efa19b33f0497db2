#pragma once

#include "engine/scene/scene_script.h"
#include "promotion/lists/family_records.h"

namespace pomari::promotion {

/// Base of the two screens that fetch the family's apps and show a row of cards, one for each.
class FamilyList : public SceneScript {
public:
    static void Describe(Type<FamilyList>& type);

    /// Acts on the name of the button that was pressed.
    virtual void OnClick(Handle<SceneObject> pressed) = 0;
    /// The host's news that a package is installed.
    void InstallAppReceiverBroadcast(const std::string& pkgName);

protected:
    static constexpr const char* kOpenLabel = "进入应用";

    /// Runs the request behind the loading panel. Its reply must call `EndRequest`.
    void BeginRequest(Routine request);
    /// Gives `ok`, after showing the failure if there was one.
    bool EndRequest(bool ok, const std::string& failure);

    /// Appends a card, whose child `pictureName` shows the picture.
    SceneObject& AddCard(const char* cardTemplate, Vec2 position, const ListedApp& app, const char* pictureName,
                         const std::string& pictureUrl);
    /// Shows a card's button and sends its taps to `OnClick`.
    void Wire(SceneObject& button);
    /// By its place, since package names may repeat or be empty.
    static int CardOf(const SceneObject& button) { return button.Parent()->SiblingIndex(); }
    virtual void ShowInstalled(const SceneObject& card) const = 0;

    /// Has the host open the app or its market page.
    static void Download(const ListedApp& app);

    Handle<SceneObject> AppContent;
    std::vector<std::string> packageNameList;

private:
    void OnDestroy() override;

    bool isWaiting = false;
};

}  // namespace pomari::promotion
