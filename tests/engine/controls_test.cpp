/*
 * Feeds pointer and keyboard input to the UI controls and checks how they respond after the engine
 * has stepped. Controls are built from JSON under a shared canvas, mostly centred on `middle`, so
 * the offsets in the tests are distances from a control's centre. Input that is fed takes effect
 * in a later `Step`. The last test needs no engine and checks line breaking alone.
 */
#include "engine/core/text.h"
#include "engine/input/keyboard.h"
#include "engine/platform/screen.h"
#include "engine/ui/input_field.h"
#include "engine/ui/line_breaking.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"

namespace pomari {
namespace {

class ControlsTest : public test::EngineTest {
protected:
    Handle<SceneObject> Show(const std::string& json) { return Build(json, canvas); }

    // The button is 100 wide and high, so it reaches 50 from its centre on each side. Every click
    // on it adds to the `clicks` of the running test.
    Handle<SceneObject> ShowButton(Handle<SceneObject> parent) {
        const auto button = Build(R"({"name": "button", "size": [100, 100], "components": {"Button": {}}})", parent);
        button->Get<Button>()->onClick.Add({&owner, [this] { ++clicks; }});
        return button;
    }

    const Vec2 middle = screen::Size() / 2.0f;
    const Handle<SceneObject> canvas = Build(R"({"name": "canvas", "components": {"Canvas": {}}})");
    int clicks = 0;
};

TEST_F(ControlsTest, AWobblyTapReportsNoMovementButALongerOneDoes) {
    pointer::FeedDown(middle);
    // This is about 7.1 away from the press and the release is 7 away, both small enough to count
    // as wobble; the drag of 9 further down is not.
    pointer::FeedMove(middle + Vec2(5, 5));
    pointer::FeedUp(middle + Vec2(7, 0));
    Step();
    // The press and the release were fed together, yet they are reported in separate steps, so
    // code that polls once a step misses neither.
    EXPECT_TRUE(pointer::WasPressed() && pointer::IsHeld());
    Step();
    EXPECT_TRUE(pointer::WasReleased());
    EXPECT_EQ(pointer::Position(), middle);

    Drag(middle, middle + Vec2(9, 0));
    EXPECT_EQ(pointer::Position(), middle + Vec2(9, 0));
}

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileInteractable) {
    const auto button = ShowButton(canvas);
    Tap(middle + Vec2(49, 49));
    EXPECT_EQ(clicks, 1);

    // None of these three counts: a tap just outside the edge, a press that is released elsewhere,
    // and a release on the button of a press that began elsewhere.
    Tap(middle + Vec2(51, 0));
    Drag(middle, middle + Vec2(200, 0));
    Drag(middle + Vec2(200, 0), middle);
    button->Get<Button>()->interactable = false;
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AModalPanelHidesTheWholePressEvenWhenItClosesMeanwhile) {
    ShowButton(canvas);
    const auto modal = Show(R"({"name": "modal", "components": {"Modal": {}}})");
    pointer::FeedDown(middle);
    Step();
    EXPECT_FALSE(pointer::WasPressed() || pointer::IsHeld());
    // The release comes when nothing covers the button any more, but it belongs to a press that
    // the panel hid, so it stays hidden too.
    modal->SetActive(false);
    pointer::FeedUp(middle);
    Step();
    EXPECT_FALSE(pointer::WasReleased());
    EXPECT_EQ(clicks, 0);

    Tap(middle);
    EXPECT_TRUE(pointer::WasReleased());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AScrollViewTakesOverADragGlidesOnAndComesToRestWithinItsEnds) {
    const auto view =
        Show(
            R"({"name": "view", "size": [400, 200], "components": {"ScrollView": {"content": "content"}, "ClipMask": {}},
        "children": [{"name": "content", "anchor": "left", "pivot": [0, 0.5], "size": [2400, 200]}]})")
            ->Get<ScrollView>();
    const auto button = ShowButton(view->content);
    // The view is 400 wide and ends 200 from the middle, so a button at 300 lies outside the
    // clipped area.
    button->SetPosition({middle + Vec2(300, 0), 0});
    Tap(middle + Vec2(300, 0));
    EXPECT_EQ(clicks, 0) << "clipped";

    button->SetPosition({middle, 0});
    Drag(middle, middle + Vec2(-100, 30));
    EXPECT_EQ(clicks, 0);
    // The drag covered 100, so a position beyond -200 shows that the content glided on after the
    // release. The vertical 30 has no effect.
    Step(200);
    EXPECT_LT(view->content->AnchoredPosition().x, -200);
    EXPECT_EQ(view->content->AnchoredPosition().y, 0);

    // The content is 2400 wide in a view of 400, so it can scroll by 2000, and 0.99 of that is
    // 1980.
    view->SetHorizontalPosition(0.99f);
    EXPECT_FLOAT_EQ(view->content->AnchoredPosition().x, -1980);
    // Only 20 are left before the end, so this pulls the content past it, and the steps below
    // bring it back to exactly 1.
    Drag(middle, middle + Vec2(-600, 0));
    EXPECT_GT(view->NormalizedPosition().x, 1);
    Step(60);
    EXPECT_FLOAT_EQ(view->NormalizedPosition().x, 1);
}

TEST_F(ControlsTest, OneToggleOfAGroupIsOn) {
    const auto group = Show(R"({"name": "group", "children": [
        {"name": "a", "size": [50, 50], "children": [{"name": "mark"}],
         "components": {"Toggle": {"isOn": true, "group": "..", "checkMark": "mark"}}},
        {"name": "b", "size": [50, 50], "position": [100, 0], "components": {"Toggle": {"group": ".."}}}]})");
    EXPECT_TRUE(SceneObject::Find("a/mark"));
    Tap("b");
    // A second tap must not turn off the toggle that is on, as the group would then have none.
    Tap("b");

    EXPECT_EQ(Toggle::ActiveIn(*group)->Owner().name, "b");
    EXPECT_FALSE(SceneObject::Find("a/mark"));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    const auto slider =
        Show(R"({"name": "s", "size": [200, 40], "components": {"Slider": {"minValue": 1, "maxValue": 5}}})")
            ->Get<Slider>();
    // The slider spans 100 to each side, so 50 to the right is three quarters of the way: 1 + 0.75
    // * 4 = 4. A drag far past the left end stops at the minimum.
    Tap(middle + Vec2(50, 0));
    EXPECT_FLOAT_EQ(slider->value, 4);
    Drag(middle, middle - Vec2(500, 100));
    EXPECT_FLOAT_EQ(slider->value, 1);
}

TEST_F(ControlsTest, AnInputFieldTakesTypingOnlyAfterATapAndWithinItsLimits) {
    const auto field = Show(R"({"name": "field", "size": [200, 40],
        "components": {"InputField": {"digitsOnly": true, "characterLimit": 4}}})")
                           ->Get<InputField>();
    const auto type = [&](std::string_view text) {
        keyboard::FeedText(text);
        Step();
    };
    type("9");
    Tap("field");
    // The letter and the Chinese character are dropped, 1234 fills the limit so that the 5 is
    // dropped too, and the backspace removes the 4.
    type("1a2三345\b");
    // A tap outside the field ends the typing, so the 9 that follows is ignored.
    Tap(Vec2(5, 5));
    type("9");

    EXPECT_EQ(field->text, "123");
}

TEST(LineBreakingTest, LinesBreakWhereAReaderExpects) {
    const std::pair<std::string, std::string> cases[] = {
        {"一二三四五六", "一二三四|五六"},
        {"一二三四，五", "一二三|四，五"},
        {"一二三（四）", "一二三|（四）"},
        {"一二3G/4五", "一二|3G/4|五"},
        {"a cat ran", "a|cat|ran"},
        {"elephant", "elep|hant"},
        {"一\n\n二", "一||二"},
        {"", ""},
        {"\xFF\xE4一", "\uFFFD\uFFFD一"},
    };
    for (const auto& [text, wanted] : cases) {
        std::string lines;
        // Every character is given a width of 1, so a line holds four of them.
        for (const auto& line : BreakLines(DecodeUtf8(text), 4, [](char32_t) { return 1; }))
            lines += "|" + EncodeUtf8(line);
        // Drops the separator before the first line. An empty text must still give one empty line,
        // or there would be nothing to drop and `substr` would throw.
        EXPECT_EQ(lines.substr(1), wanted);
    }
}

}  // namespace
}  // namespace pomari
