/*
 * Opens the share panel for a web page and then for a picture, and compares the calls its buttons
 * send to the host.
 */
#include "promotion/share.h"

#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "support/fake_host.h"

namespace pomari::promotion {
namespace {

using ShareTest = test::EngineTest;

TEST_F(ShareTest, OnePanelHandsTheLatestPageOrPictureToTheHost) {
    test::FakeHost host;
    const Handle<SceneObject> screen = Spawn<Canvas>().Owner();
    Share& share = screen->Add<Share>();
    share.ShowShareUrlUI(screen, "http://a/page", "title", "about", "http://a/thumb");
    // The panel stays open after a share, so the first two buttons work in turn; choose removes it
    // without a call.
    for (const char* button : {"wxpyq", "qq", "choose"}) Tap(button);
    EXPECT_FALSE(SceneObject::Find("Share"));

    share.ShowShareImageUI(screen, "/picture.png");
    Tap("wxpy");
    EXPECT_EQ(screen->ChildCount(), 1);
    // The picture's call has empty title, text and thumbnail fields, so nothing is left over from
    // the page shared before.
    EXPECT_THAT(host.calls, testing::ElementsAre("weChatShare(1,http://a/page,title,about,http://a/thumb,1)",
                                                 "qqShare(1,http://a/page,title,about,http://a/thumb)",
                                                 "weChatShare(2,/picture.png,,,,0)"));
}

}  // namespace
}  // namespace pomari::promotion
