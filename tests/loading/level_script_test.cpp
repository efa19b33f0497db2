/*
 * Plays scripted levels from the outside, from the example in the guide to single callbacks for
 * pointer, contact, animation, tween and sound. Scripts are compiled from text and attached to
 * objects or used by a scene. The tests then pass time, tap or drag in screen pixels, and read the
 * notes, texts and objects that result. Two free functions serve the guide test: one cuts code
 * blocks out of the page, and the other rates how well a text stands out from its background.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/input/pointer.h"
#include "engine/platform/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/game_manager.h"
#include "support/script_test.h"

namespace pomari {
namespace {

using testing::ElementsAre;

using LevelScriptTest = test::ScriptTest;

// Gives the text between the first fence of that language and the next fence, beginning with the
// line break that ends the opening one. If the page has no such block, substr gets a position past
// the end and throws std::out_of_range.
std::string CodeBlock(const std::string& page, const std::string& language) {
    const size_t start = page.find('\n', page.find("```" + language));
    return page.substr(start, page.find("```", start) - start);
}

/// What text needs to be read on its background, as a ratio of relative luminances.
constexpr float kLegibleContrast = 4.5f;

// The order of the two colors does not matter: black and white give 1.05 / 0.05 = 21, and equal
// colors give 1. Each channel is made linear before it is weighted, and alpha is ignored.
float Contrast(Color a, Color b) {
    const auto luminance = [](Color color) {
        const auto linear = [](float channel) {
            return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    // The list form gives values: the pair form would give references to the two temporaries.
    const auto [darker, lighter] = std::minmax({luminance(a), luminance(b)});
    return (lighter + 0.05f) / (darker + 0.05f);
}

TEST_F(LevelScriptTest, TheExampleOfTheGuideCanBePlayed) {
    // The macro has to be a string literal, since it is joined with the path at compile time.
    const std::string guide = *files::Read(POMARI_SOURCES "/docs/writing-a-level.md");
    AddAsset("Scenes/scene_1.json", CodeBlock(guide, "json"));
    AddAsset("Sprites/apple.png", Bitmap(200, 200, kWhite).EncodePng());
    const std::string script = CodeBlock(guide, "csharp");
    // Only the part from the first "namespace" on is compiled; what stands before it in the block
    // is left out.
    CompileAndLoad(script.substr(script.find("namespace")));
    shell::GameManager::EnsureExists();
    Scene::Load("scene_1");
    Step();

    EXPECT_TRUE(SceneObject::Find("Apple")->Get<SpriteRenderer>()->sprite);
    // A text is white unless it says otherwise, and the guide's background is pale.
    EXPECT_GE(Contrast(SceneObject::Find("Count")->Get<Text>()->color, Camera::Main()->background), kLegibleContrast);
    // Each tap on the middle of the screen must raise the count by exactly one, so a missed or
    // doubled tap shows at once.
    for (const char* count : {"1", "2", "3"}) {
        StepSeconds(2);
        Tap(screen::Size() / 2.0f);
        EXPECT_EQ(SceneObject::Find("Count")->Get<Text>()->text, count);
    }
    StepSeconds(2.2f);
    EXPECT_TRUE(SceneObject::Find("LevelEnd"));
}

TEST_F(LevelScriptTest, ThePointerReachesOnlyScriptsThatListenForIt) {
    CompileAndLoad(R"(
        class Deaf : SceneScript { }
        class Ball : SceneScript {
            bool wasOver, wasDragged;
            void OnCreate() { Owner.Add<CircleCollider2D>(); Owner.position = new Vector2(2, 0); }
            void OnPointerEnter() { Test.Note("enter"); }
            void OnPointerOver() { wasOver = true; }
            void OnPress() { Test.Note("press", Physics.ObjectAt(TouchUtil.GetCurrentPlatformClickPosition()) == Owner, Pointer.wasPressed); }
            void OnDrag() { wasDragged = true; }
            void OnRelease() { Test.Note("release", wasOver, wasDragged); }
            void OnTap() { Test.Note("tap"); }
            void OnPointerExit() { Test.Note("exit"); }
        })");
    Attach("Ball");
    // The ball stands at x = 2, which is 200 pixels right of the middle at 100 pixels to a unit.
    const Vec2 middle = screen::Size() / 2.0f, ball = middle + Vec2(200, 0);
    // The pointer moves by only 20 pixels and stays on the ball, so the release is still followed
    // by a tap.
    Drag(ball, ball + Vec2(20, 0));
    EXPECT_THAT(TakeNotes(), ElementsAre("enter", "press True True", "release True True", "tap"));

    const auto canvas = Build(R"({"name": "ui", "components": {"Canvas": {}}, "children": [
        {"name": "button", "size": [99, 99], "components": {"Button": {}}, "children": [
            {"name": "icon", "size": [99, 99], "components": {"Image": {"takesPresses": true}}}]}]})");
    // The icon covers its button and takes the presses. Its script has no pointer method, so the
    // tap must go on to the button as if the script were not there.
    Attach("Deaf", canvas->Child("button/icon"));
    int clicks = 0;
    canvas->Child("button")->Get<Button>()->onClick.Add({&owner, [&] { ++clicks; }});
    Tap(middle);
    // The pointer has left the ball for the middle, which is why the ball still notes its exit.
    EXPECT_THAT(TakeNotes(), ElementsAre("exit"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(LevelScriptTest, EachKindOfContactReachesItsOwnMethod) {
    std::string methods;
    for (const char* space : {"2D", "3D"}) {
        for (const char* name : {"OnEnterTrigger", "OnStayInTrigger", "OnExitTrigger"}) {
            // The first argument is the method and the second the space, which gives for example
            // OnEnterTrigger2D with a Collider2D. The two spaces and six kinds of contact make
            // twelve methods, and each notes its own name, so a call to the wrong one shows.
            methods +=
                Format("void {0}{1}(Collider{1} other) {{ Test.Note(\"{0}{1}\", other.Owner.name); }}", name, space);
        }
        for (const char* name : {"OnContactBegin", "OnContactStay", "OnContactEnd"}) {
            methods += Format("void {0}{1}(Collision c) {{ Test.Note(\"{0}{1}\", c.other.Owner.name); }}", name, space);
        }
    }
    CompileAndLoad("class Box : SceneScript {" + methods + "}");

    const auto meet = [&](const char* space, bool isTrigger) {
        constexpr auto kBox = R"({{"name": "{}", "components": {{"BoxCollider{}": {{"isTrigger": {}}}}}}})";
        const auto own = Attach("Box", Build(Format(kBox, "own", space, false)));
        const auto other = Build(Format(kBox, "other", space, isTrigger));
        // Both boxes start at the origin and overlap: the first step begins the contact and the
        // second continues it.
        Step(2);
        // The other box is moved out of reach to end the contact. It remains in the scene, but at
        // x = 9 it does not touch the next pair.
        other->SetPosition({9, 0, 0});
        Step();
        // Left at the origin, this box would meet the pair of the next call and add its notes to
        // theirs.
        own->Destroy();
        return TakeNotes();
    };
    EXPECT_THAT(meet("2D", true),
                ElementsAre("OnEnterTrigger2D other", "OnStayInTrigger2D other", "OnExitTrigger2D other"));
    EXPECT_THAT(meet("3D", true),
                ElementsAre("OnEnterTrigger3D other", "OnStayInTrigger3D other", "OnExitTrigger3D other"));
    EXPECT_THAT(meet("2D", false),
                ElementsAre("OnContactBegin2D other", "OnContactStay2D other", "OnContactEnd2D other"));
    EXPECT_THAT(meet("3D", false), ElementsAre("OnContactBegin3D other", "OnContactStay3D other"));
}

TEST_F(LevelScriptTest, AScriptChainsAnArmatureATweenAndASound) {
    AddAsset("lamp/skeleton.json", R"({"armatures": {"lamp": {"bones": {"arm": {}},
        "slots": {"bulb": {"bone": "arm", "size": [8, 8], "displays": {"on": "all"}}}, "animations": {"nod": {"duration": 0.5}}}}})");
    AddAsset("lamp/texture.json", R"({"regions": {"all": [0, 0, 8, 8]}})");
    AddAsset("lamp/texture.png", Bitmap(8, 8, kWhite).EncodePng());
    // Each stage starts the next from its own end: the animation's complete event starts the
    // tween, and the tween's end starts the sound. A break anywhere in the chain shows as a
    // missing note.
    CompileAndLoad(R"(class Level : SceneScript {
        void OnCreate() {
            ArmatureFactory.LoadSkeleton("lamp/skeleton");
            Armature lamp = ArmatureFactory.Build("lamp", into: Owner);
            lamp.complete += (type, details) => {
                Test.Note(type, details.animation, details.armature == lamp);
                TweenUtil.MoveTo(Owner, Owner, new Vector3(1, 2), time: 0.5f, completeparams: "arrived");
            };
            lamp.Play("nod", 1);
        }
        void OnTweenComplete(string text) {
            var speaker = Owner.Add<AudioSource>();
            speaker.PlayClip(Resources.Load<AudioClip>("Audios/Common/common_click"));
            Test.Note(text, Owner.position, speaker.isPlaying, speaker.clip.length > 0);
        }
    })");
    Attach("Level");
    // The animation and the tween take half a second each, so the chain is through after one
    // second; the rest is a small margin.
    StepSeconds(1.1f);
    // The vector was given without a z, which therefore stays 0.
    EXPECT_THAT(TakeNotes(), ElementsAre("complete nod True", "arrived (1, 2, 0) True True"));
}

}  // namespace
}  // namespace pomari
