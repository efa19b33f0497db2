#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_script.h"

namespace pomari {

class Text;

/// Shows the text of a web page, and offers the page itself to the system's browser. It runs no script.
class WebView : public SceneScript {
public:
    static void Describe(Type<WebView>& type);

    /// The file address of a page among the built-in assets, such as "Pages/privacy.html".
    static std::string BuiltInAddress(const std::string& file);

    /// Takes an http or https address, or with `allowsFileAccess` a built-in page's. Any other page fails to load.
    void Load(std::string url);
    /// The view is hidden, and deaf to the back key, until then. It comes whole, without a fade or a slide, at the end
    /// of its transition.
    void Show(float transitionSeconds = 0);
    void OpenInBrowser() const;

    bool allowsFileAccess = false;
    /// The back key was pressed while the view was shown.
    Event<> onShouldClose;

private:
    void OnCreate() override { view->SetActive(false); }
    void OnFrame() override;
    Routine Fetch();
    void ShowText(std::string text);

    Handle<SceneObject> view;
    Handle<Text> body;  ///< Made as high as its text.
    Handle<SceneObject> browserButton;
    std::string loadingText;
    std::string failureText;

    std::string address;
    RoutineHandle fetch;
};

}  // namespace pomari
