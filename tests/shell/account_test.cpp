/*
 * Exercises the phone login panel and the two protocol pages as a user meets them, by filling
 * fields, tapping buttons and pressing the back key, and checks the HTML-to-text conversion
 * directly. Server replies are scripted, and time is advanced in chosen steps so that countdowns
 * and transitions can be checked partway. Outcomes are read from the shown texts, from Membership
 * and from callbacks that are recorded to show that each comes once.
 */
#include "engine/input/keyboard.h"
#include "engine/scene/template.h"
#include "engine/ui/html_text.h"
#include "engine/ui/input_field.h"
#include "host/desktop_host.h"
#include "server/membership.h"
#include "shell/account/mobile_login.h"
#include "shell/account/protocol_web_view.h"
#include "shell/game_manager.h"
#include "support/server_test.h"

namespace pomari::shell {
namespace {

using testing::HasSubstr;

class AccountTest : public test::ServerTest {
protected:
    static std::string TextOf(std::string_view path) { return SceneObject::Find(path)->Get<Text>()->text; }

    void OpenLogin() {
        MobileLogin::Open({});
        StepSeconds(1);
    }
    static void Fill(const char* field, const char* text) { SceneObject::Find(field)->Get<InputField>()->text = text; }
    /// Taps, and gives the message that comes of it.
    std::string MessageAfter(const char* button) {
        // Settling waits out the reply if the tap sent a request. The box is hidden and a frame
        // run afterwards, as it would otherwise take the next tap.
        Tap(button);
        Settle();
        const std::string message = TextOf("PanelMessage/Box/Message");
        GameManager::Instance()->HideMsgBox();
        Step();
        return message;
    }

    Handle<ProtocolPage> OpenPage(const std::string& kind, const std::string& address) {
        const auto page = Instantiate("Prefabs/" + kind)->Get<ProtocolPage>();
        page->protocolURL = address;
        page->ActionClose = {&owner, [this] { ++closes; }};
        page->StartLoadWebView();
        Settle();
        StepSeconds(kShowSeconds);
        return page;
    }

    // Past the end of a page's opening transition: View is still absent after 0.3 seconds and
    // present after 0.45.
    static constexpr float kShowSeconds = 0.4f;
    int closes = 0;
};

TEST_F(AccountTest, EmptyFieldsAndRefusalsAreExplainedAndThePanelStays) {
    OpenLogin();
    EXPECT_EQ(MessageAfter("btnVerify"), "请输入手机号码");
    EXPECT_EQ(MessageAfter("btnLogin"), "请输入手机号码");
    Fill("inputMobile", "13800000000");
    EXPECT_EQ(MessageAfter("btnLogin"), "请输入手机验证码");
    EXPECT_THAT(scripted.Requests("v1/user/"), testing::IsEmpty());

    // An empty err_msg falls back to the panel's own text, while a filled one is shown as it came.
    scripted.Answer(200, R"({"err_code": 1, "err_msg": ""})");
    EXPECT_EQ(MessageAfter("btnVerify"), "获取验证码失败");
    scripted.Answer(200, R"({"err_code": 1, "err_msg": "不行"})");
    EXPECT_EQ(MessageAfter("btnVerify"), "不行") << "the button came back at once";
    Fill("inputCaptcha", "1234");
    EXPECT_EQ(MessageAfter("btnLogin"), "不行");
    EXPECT_TRUE(SceneObject::Find("MobileLogin"));
    EXPECT_FALSE(server::Membership::Instance().IsLogin());
}

TEST_F(AccountTest, AnotherCodeCanBeAskedForOnlyAfterTheCountdown) {
    scripted.Answer(200, Success("true"));
    OpenLogin();
    Fill("inputMobile", "13800000000");
    Tap("btnVerify");
    Settle();
    EXPECT_EQ(TextOf("countdown"), "59");
    // From 59, 58 seconds lead to 1, where the tap must do nothing. Another 1.5 seconds go past
    // zero, so of the three taps only the first and the last send a request.
    StepSeconds(58);
    Tap("btnVerify");
    EXPECT_EQ(TextOf("countdown"), "1");
    StepSeconds(1.5f);
    Tap("btnVerify");
    Settle();
    EXPECT_EQ(scripted.Requests("send-captcha").size(), 2u);
}

/// Notes the host's two answers.
struct LoginReceiver : SceneScript {
    // The answers arrive by method name, so these strings, and not the C++ names, have to match
    // what the host sends.
    static void Describe(Type<LoginReceiver>& type) {
        type.Method("LoginSuccessCallback", &LoginReceiver::Succeed)
            .Method("CloseLoginCallback", &LoginReceiver::Close);
    }
    void Succeed(const std::string&) { answers += "success "; }
    void Close(const std::string&) { answers += "close "; }

    std::string answers;
};
const Registration<LoginReceiver, SceneScript> kRegistration("LoginReceiver");

TEST_F(AccountTest, TheHostsLoginAnswersOnceWithItsOutcome) {
    host::DesktopHost desktop({});
    const LoginReceiver& receiver = Spawn<LoginReceiver>("Screen");
    scripted.Answer(200, Success(R"({"user_id": 7, "user_token": "t0ken-7"})"));
    // Closing comes first, since a successful login leaves a user signed in. The joined text would
    // show a repeated answer, such as "close close success ".
    for (const char* button : {"btnClose", "btnLogin"}) {
        desktop.Call("showLogin", {"Screen"});
        StepSeconds(1);
        Fill("inputMobile", "13800000000");
        Fill("inputCaptcha", "1234");
        Tap(button);
        Settle();
        Step(2);
    }
    EXPECT_EQ(receiver.answers, "close success ");
    EXPECT_EQ(server::Membership::Instance().UserId(), 7);
}

TEST_F(AccountTest, EitherPageClosesByKeyOrButtonAndTellsItsOpenerOnce) {
    for (const char* kind : {"ProtocolWebView", "ProtocolNewWebView"}) {
        for (const bool byKey : {true, false}) {
            closes = 0;
            const auto page = OpenPage(kind, scripted.Url("missing"));
            // A tap on the sheet itself must not close the page. The handle turns false once the
            // page is gone.
            Tap("Sheet");
            ASSERT_TRUE(page) << kind;
            byKey ? keyboard::FeedBack() : Tap("BtnBack");
            Step(2);
            EXPECT_FALSE(page) << kind << byKey;
            EXPECT_EQ(closes, 1) << kind << byKey;
        }
    }
}

TEST_F(AccountTest, APageAppearsAtTheEndOfItsTransitionAndHearsTheBackKeyOnlyThen) {
    const auto page = Instantiate("Prefabs/ProtocolNewWebView")->Get<ProtocolPage>();
    page->protocolURL = WebView::BuiltInAddress("Pages/privacy.html");
    page->StartLoadWebView();
    StepSeconds(kShowSeconds - 0.1f);
    EXPECT_FALSE(SceneObject::Find("View"));
    // Pressed 0.3 seconds in, the key must be ignored and not kept for later: the page lives on
    // and its View still appears.
    keyboard::FeedBack();
    Step();
    ASSERT_TRUE(page);
    StepSeconds(0.15f);
    EXPECT_TRUE(SceneObject::Find("View"));
}

TEST_F(AccountTest, APageComesFromTheWebOrTheBuiltInAssetsButFromNoOtherFile) {
    scripted.Answer(200, "<p>条款</p>");
    // The file exists, so the page must refuse it for its address and not because nothing is
    // there.
    const std::string secret = dataFolder.Write("secret.html", "secret");
    const std::pair<std::string, const char*> cases[] = {
        {scripted.Url("terms"), "条款"},
        {WebView::BuiltInAddress("Pages/privacy.html"), "隐私政策"},
        {"file://" + secret, "打不开"},
        {WebView::BuiltInAddress("../config/sample.json"), "打不开"},
    };
    for (const auto& [address, shown] : cases) {
        const auto page = OpenPage("ProtocolWebView", address);
        EXPECT_THAT(TextOf("View/Body"), HasSubstr(shown)) << address;
        EXPECT_EQ(bool(SceneObject::Find("btnOpen")), address.starts_with("http")) << address;
        // The lookups go by path, so a page left open could answer for the next one.
        page->Owner().Destroy();
    }
}

TEST(HtmlText, KeepsWhatAReaderSees) {
    // Escaped angle brackets must come out as text and not be taken for a tag; code 23383 is 字 and
    // hex 41 is A. An unknown entity and a lone ampersand stay as written. The "less than" inside
    // the script opens no tag, and an unclosed style swallows all that follows. A paragraph's end
    // next to a break gives one new line, not two.
    const std::pair<const char*, const char*> cases[] = {
        {"<H1>Terms</H1>\n <p class=a>One\n  <b>two</b> </p><br/>Three", "Terms\nOne two\nThree"},
        {"<title>x</title><script>if (a<b) c()</script><!-- <p>no</p> -->yes", "yes"},
        {"&lt;&#23383;&#x41;&gt; R&D; &", "<字A> R&D; &"},
        {"cut <style>short", "cut"},
    };
    for (const auto& [html, text] : cases) EXPECT_EQ(HtmlToText(html), text);
}

}  // namespace
}  // namespace pomari::shell
