/*
 * Loading starts a routine that shows a waiting text, gets the page over the network or from the
 * assets, and puts its plain text or the failure text into the body. Showing the view is a
 * separate step, so a page can load while it is hidden.
 */
#include "engine/ui/web_view.h"

#include "engine/core/log.h"
#include "engine/input/keyboard.h"
#include "engine/net/http_transfer.h"
#include "engine/platform/application.h"
#include "engine/platform/browser.h"
#include "engine/storage/files.h"
#include "engine/ui/html_text.h"
#include "engine/ui/text.h"

namespace pomari {
namespace {

const Registration<WebView, SceneScript> kRegistration("WebView");

constexpr std::string_view kFileScheme = "file://";

std::optional<std::string> ReadBuiltIn(const std::string& address) {
    const std::string folder = WebView::BuiltInAddress("");
    // The folder ends in a slash, so a folder whose name merely begins alike does not match. Two
    // dots in a row after it are refused, even within a file name.
    if (!address.starts_with(folder) || address.find("..", folder.size()) != std::string::npos) return std::nullopt;
    return files::Read(address.substr(kFileScheme.size()));
}

}  // namespace

void WebView::Describe(Type<WebView>& type) {
    type.Field("view", &WebView::view)
        .Field("body", &WebView::body)
        .Field("browserButton", &WebView::browserButton)
        .Field("loadingText", &WebView::loadingText)
        .Field("failureText", &WebView::failureText)
        .Method("OpenInBrowser", &WebView::OpenInBrowser);
}

std::string WebView::BuiltInAddress(const std::string& file) {
    return Format("{}{}/{}", kFileScheme, application::Current().assetFolder, file);
}

void WebView::Load(std::string url) {
    address = std::move(url);
    browserButton->SetActive(browser::CanOpen(address));
    // The earlier fetch ends first, or its late answer could replace the new page.
    fetch.Stop();
    fetch = StartRoutine(Fetch());
}

void WebView::Show(float transitionSeconds) {
    if (transitionSeconds <= 0) return view->SetActive(true);
    After(transitionSeconds, {this, [this] { view->SetActive(true); }});
}

void WebView::OpenInBrowser() const { browser::Open(address); }

void WebView::OnFrame() {
    // Only tells the listeners; the view stays shown until one of them acts.
    if (view->IsActive() && keyboard::WasBackPressed()) onShouldClose();
}

Routine WebView::Fetch() {
    ShowText(loadingText);
    std::optional<std::string> page;
    // An address that the browser can open is fetched over the network even when file access is
    // allowed.
    if (browser::CanOpen(address)) {
        HttpRequest request{.url = address};
        HttpResponse response = co_await HttpTransfer(std::move(request));
        if (response.Succeeded()) page = std::move(response.body);
    } else if (allowsFileAccess) {
        page = ReadBuiltIn(address);
    }
    if (!page) log::Warning("The page {} did not load", address);
    ShowText(page ? HtmlToText(*page) : failureText);
}

void WebView::ShowText(std::string text) {
    body->text = std::move(text);
    // The text must be in place before it is measured. The width is kept, as the height follows
    // from the lines that it allows.
    body->Owner().SetSize({body->Owner().Size().x, body->PreferredHeight()});
}

}  // namespace pomari
