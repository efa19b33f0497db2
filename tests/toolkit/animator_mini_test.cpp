/*
 * Tests how AnimatorMini moves between states by conditions, listeners and direct calls. Make
 * builds a small animator from JSON whose "idle" state plays animation "1" and whose "jump" state
 * plays "2", with the transition between them supplied by each test. The tests then set
 * parameters, step time and look at the current animation or at what the listeners noted in heard.
 */
#include "toolkit/animator/animator_mini.h"

#include "engine/core/error.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "toolkit/animator/animator_system.h"

namespace pomari::toolkit {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorMiniTest : public test::EngineTest {
protected:
    AnimatorMiniTest() {
        AddAsset("figure/skeleton.json", R"({"armatures": {"figure": {"bones": {"root": {}}, "slots": {},
            "animations": {"1": {"duration": 1}, "2": {"duration": 0.5}}}}})");
        AddAsset("figure/texture.json", R"({"size": [1, 1], "regions": {}})");
        AddAsset("figure/texture.png", Bitmap(1, 1).EncodePng());
    }

    /// "idle" loops for a second and has this transition to "jump".
    Handle<AnimatorMini> Make(const std::string& transition) {
        // A condition names its parameter by position in this list: 0 is the bool "go", 1 is the
        // int "step", which starts at 3. Position 9, used by some tests, has no parameter. The
        // transition text is spliced in as further members of the ConditionLabel, so it must be
        // valid JSON without outer braces.
        AddAsset("hero.json",
                 R"({"name": "hero", "components": {"Armature": {"skeleton": "figure"}, "AnimatorMini": {"anim": ".",
            "parameters": [{"condition": "go", "selection": "bool"}, {"condition": "step", "selection": "int", "int_value": 3}]}},
            "children": [
                {"name": "idle", "components": {"StateLabel": {"motion": 1, "loop": true}},
                 "children": [{"name": "to", "components": {"ConditionLabel": {"next_tag": "jump", )" +
                     transition + R"(}}}]},
                {"name": "jump", "components": {"StateLabel": {"motion": 2}}}]})");
        const auto animator = AnimatorAttachTools::LoadAnimator(*resources::Load<Template>("hero"));
        Step();
        return animator;
    }

    std::vector<std::string> heard;
    Action Note(const std::string& what) {
        return {&owner, [this, what] { heard.push_back(what); }};
    }
};

TEST_F(AnimatorMiniTest, AParameterTakesEffectWhenTheAnimationComesRound) {
    const auto animator = Make(R"("_fields": [{"condition": 0, "bool_value": true}])");
    animator->AddListener("idle", true, Note("idle over"));
    animator->AddListener("jump", false, Note("jump entered"));
    // The one-second loop has come round twice by now, yet the over listener is expected once. The
    // change at about 3 s calls it a second time, before "jump" is entered.
    StepSeconds(2.5f);
    EXPECT_THAT(heard, ElementsAre("idle over"));

    animator->SetBool("go", true);
    // At 2.8 s the parameter is already set, but the round still has 0.2 s to go. The next 0.4 s
    // carry it past the end at 3 s.
    StepSeconds(0.3f);
    EXPECT_EQ(animator->current_state, "idle");
    StepSeconds(0.4f);
    EXPECT_EQ(animator->anim->AnimationName(), "2");
    EXPECT_EQ(animator->duration, 0.5f);
    EXPECT_THAT(heard, ElementsAre("idle over", "idle over", "jump entered"));
}

TEST_F(AnimatorMiniTest, TheLastConditionThatCanBeTestedDecidesAndATransitionAtOnceWins) {
    const std::string holds = R"({"condition": 1, "selection": "greater", "int_value": 2})";
    const std::string fails = R"({"condition": 1, "selection": "greater", "int_value": 3})";
    const std::string untestable = R"({"condition": 9})";
    // With "step" at 3, greater than 2 holds and greater than 3 fails. A condition on the missing
    // parameter 9 is passed over, so in the third case the one before it decides. Alone it blocks
    // the change, whereas an empty list lets it through.
    const std::pair<std::string, const char*> cases[] = {
        {fails + "," + holds, "2"},
        {holds + "," + fails, "1"},
        {holds + "," + untestable, "2"},
        {untestable, "1"},
        {"", "2"},
    };
    for (const auto& [fields, animation] : cases) {
        EXPECT_EQ(Make(R"("HasExitTime": false, "_fields": [)" + fields + "]")->anim->AnimationName(), animation)
            << fields;
    }
    // Each case loaded another animator, and the fifth copy of "hero" carries the number 4.
    EXPECT_TRUE(SceneObject::Find("Tree/hero(4)"));
}

TEST_F(AnimatorMiniTest, AnOverListenerMayChangeTheStateAndADestroyedAnimatorIsSkipped) {
    // This animator goes before any time is stepped for the second one, so updating the rest must
    // cope with its absence. Condition 9 keeps "idle" from passing on by itself in both.
    Make(R"("_fields": [{"condition": 9}])")->Owner().Destroy();
    const auto animator = Make(R"("_fields": [{"condition": 9}])");
    animator->AddListener("idle", true, {animator, [&] { animator->ChangeState("jump"); }});
    animator->AddListener("jump", true, Note("jump over"));
    // The listener changes the state at about 1 s, so "jump" has run for some 0.2 s of its 0.5 s
    // and is not over yet.
    StepSeconds(1.2f);
    EXPECT_THAT(heard, ElementsAre());
    StepSeconds(0.5f);
    EXPECT_THAT(heard, ElementsAre("jump over"));
}

TEST_F(AnimatorMiniTest, StatesThatPassIntoEachOtherAtOnceAreNamedInsteadOfRecursingWithoutEnd) {
    const auto animator = Make(R"("HasExitTime": false, "_fields": [{"condition": 0, "bool_value": true}])");
    // The way back has no conditions and does not wait for the round to end. It is added while
    // "go" is still false, so the circle closes when "go" is set.
    Build(R"({"name": "back", "components": {"ConditionLabel": {"next_tag": "idle", "HasExitTime": false}}})",
          animator->Owner().Child("jump"));
    animator->SetBool("go", true);
    EXPECT_THAT(
        [&] { animator->ChangeState("idle"); },
        testing::ThrowsMessage<Error>(testing::HasSubstr(
            animator->Owner().Path() + " changes from state to state without end: idle, jump, idle, jump, idle")));

    // Its next round says so again, and the others go on.
    const auto other = Make(R"("_fields": [{"condition": 0, "bool_value": true}])");
    other->AddListener("jump", false, Note("jump entered"));
    other->SetBool("go", true);
    StepSeconds(1.2f);
    EXPECT_THAT(heard, ElementsAre("jump entered"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("without end")));
}

TEST_F(AnimatorMiniTest, AParameterIsFoundOnlyWithItsType) {
    const auto animator = Make(R"("HasExitTime": true)");
    // Set by position and read back by name below, this is one and the same parameter. A setter of
    // the wrong type logs a message, while a getter of the wrong type throws.
    animator->SetInteger(1, -1);
    animator->SetBool(1, true);

    EXPECT_EQ(animator->GetInteger("step"), -1);
    EXPECT_TRUE(WasLogged("waring: 1 is not an Bool parameter"));
    EXPECT_THROW(animator->GetFloat("step"), std::runtime_error);
    EXPECT_THROW(animator->ChangeState("fly"), std::runtime_error);
}

}  // namespace
}  // namespace pomari::toolkit
