#pragma once

#include <string>

#include "engine/ui/text.h"
#include "engine/ui/web_view.h"

namespace pomari::shell {

/// Base of the full-screen pages that show an agreement. A tap on the collider "BtnBack" closes one.
class ProtocolPage : public SceneScript {
public:
    static void Describe(Type<ProtocolPage>& type);

    /// For the opener, after it has set the fields below.
    virtual void StartLoadWebView();

    std::string protocolURL;
    Action ActionClose;
    Handle<Text> titleText;

protected:
    void OnStart() override;
    void OnFrame() override;
    void Close();

    Handle<WebView> webView;
};

/// Watches the back key itself, so it also closes before its page is shown.
class ProtocolWebView : public ProtocolPage {
public:
    static void Describe(Type<ProtocolWebView>& type);

    void ClickClose() { Close(); }

private:
    void OnFrame() override;
};

/// Leaves the back key to its web view.
class ProtocolNewWebView : public ProtocolPage {
public:
    void StartLoadWebView() override;
};

}  // namespace pomari::shell
