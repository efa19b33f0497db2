/*
 * Runs the overlay's dialogs in an X11 window on a virtual display and clicks them from outside
 * the program. The clicks come from a separate process, so they pass through the display server
 * and the window's event queue before a button sees them. The display has to run before the window
 * opens and has to outlive it.
 */
#include <csignal>

#include "engine/input/pointer.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "support/child_process.h"
#include "support/overlay_test.h"

namespace pomari {
namespace {

/// The overlay in a real window on a display of its own, clicked with a real mouse pointer.
class WindowTest : public test::OverlayTest {
protected:
    void SetUp() override {
        // Xvfb writes its number once it is ready, so this read also waits for it. A number of 5
        // gives the display ":5", which must be set before the window is made.
        const auto number = display.ReadLine();
        ASSERT_TRUE(number);
        setenv("DISPLAY", (":" + *number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        shown.emplace("Test", Window::Mode::Shown);
    }

    void TearDown() override {
        // The window goes first, since Xlib by default ends a program that loses its display.
        shown.reset();
        display.Kill(SIGTERM);
    }

    void Click(std::string_view path) {
        const auto object = SceneObject::Find(path);
        const glm::ivec2 point = Apply(Canvas::ToScreen(*object), object->LocalRect().Center());
        // xdotool counts y from the top, the canvas from the bottom.
        test::ChildProcess(
            {"xdotool", "mousemove", std::to_string(point.x), std::to_string(screen::Height() - point.y), "click", "1"})
            .Wait();
        // The click reaches the program only as its events are polled, so frames run until the
        // release is seen.
        EXPECT_TRUE(StepUntil([&] {
            shown->PollEvents();
            shown->Present();
            return pointer::Raw().released;
        }));
        StepSeconds(0.2f);
    }

    test::ChildProcess display{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1559x720x24", "-nolisten", "tcp", "-noreset"}};
    std::optional<Window> shown;
};

TEST_F(WindowTest, RealClicksWorkEveryDialog) {
    manager->ShowMsg("一", Note("message"));
    Click("PanelMessage/Box/btnCancel");
    manager->ShowConfirmBox("二", Note("confirm"));
    Click("PanelMessage/Box/btnConfirm");
    manager->ShowNetworkAlert("三", "", Note("alert"));
    Click("NetworkAlert/Box/btnConfirm");
    manager->ShowProgress("四", "四", false);
    Click("PanelProgress/Box/btnCancel");
    manager->ShowParentalgate(Note("gate"));
    for (const char digit : std::to_string(GateAnswer())) Click(std::string("Key") + digit);

    // Five dialogs but four notes: the progress dialog is given none.
    EXPECT_THAT(ran, testing::ElementsAre("message", "confirm", "alert", "gate"));
    EXPECT_FALSE(manager->HavePopupCanvas());
}

}  // namespace
}  // namespace pomari
