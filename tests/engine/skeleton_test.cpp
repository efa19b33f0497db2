/*
 * Checks figures made of bones and slots: when animation events come, which poses are drawn, how
 * ArmatureFactory finds and keeps skeletons, and how damaged or oversized files are refused. The
 * fixture adds a small skeleton, "crane", whose lamp changes place and colour, so that single
 * pixels of a screenshot tell the pose. Time is counted in frames, 60 to the second, and the
 * listeners that BuildCrane adds gather events as short texts. Bad files are made by replacing one
 * piece of the good text or by generating more items than a bound allows.
 */
#include <filesystem>

#include "engine/core/dispatcher.h"
#include "engine/core/format.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/skeleton/armature_factory.h"
#include "support/colors.h"
#include "support/engine_test.h"

namespace pomari {
namespace {

using test::IsColor;
using test::kBlue;
using test::kRed;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A square lamp of 40 pixels at the end of an arm, 100 pixels right of the origin.
constexpr std::string_view kSkeleton = R"({"armatures": {"crane": {
    "bones": {"arm": {}, "tip": {"parent": "arm", "position": [100, 0]}},
    "slots": {"lamp": {"bone": "tip", "size": [40, 40], "displays": {"red": "top", "blue": "bottom"}}},
    "animations": {
        "raise": {"duration": 0.5, "playCount": 2, "bones": {"arm": {"rotation": [[0, 0, "linear"], [0.5, 90]]}},
                  "slots": {"lamp": [[0, "red"], [0.4, "blue"]]}},
        "dim": {"duration": 0, "bones": {"arm": {"alpha": [[0, 0.5]]}}},
        "settle": {"duration": 2, "blend": 1}}}}})";
constexpr std::string_view kAtlas = R"({"regions": {"top": [0, 0, 8, 8], "bottom": [0, 8, 8, 8]}})";

// Replaces the first match only. If the old text is not found, std::string::replace throws
// std::out_of_range, so a test cannot go on with an unchanged file after the skeleton text is
// edited.
std::string Replaced(std::string_view text, std::string_view old, std::string_view with) {
    return std::string(text).replace(text.find(old), old.size(), with);
}

/// `count` members made by `make(i)`, joined by commas.
std::string Joined(int count, const std::function<std::string(int)>& make) {
    std::string joined;
    for (int i = 0; i < count; ++i) joined += (i ? "," : "") + make(i);
    return joined;
}

/// A skeleton file of one armature with these bones, slots and animations.
std::string SkeletonOf(const std::string& bones, const std::string& slots = {}, const std::string& animations = {}) {
    // Each argument is the inside of a JSON object, without its braces. Format turns a doubled
    // brace into one, so an empty argument gives {}.
    return Format(R"({{"armatures": {{"big": {{"bones": {{{}}}, "slots": {{{}}}, "animations": {{{}}}}}}}}})", bones,
                  slots, animations);
}

class SkeletonTest : public test::EngineTest {
protected:
    // The files are there for each test, but nothing is loaded yet.
    SkeletonTest() { AddSkeleton("crane"); }

    void AddSkeleton(const std::string& folder, std::string_view skeleton = kSkeleton) {
        Bitmap picture(8, 16, kRed);
        // Rows of a Bitmap count up from the bottom, those of an atlas down from the top. The 64
        // blue pixels fill rows 0 to 7 of 16, which is the region "bottom" at [0, 8, 8, 8]; "top"
        // stays red.
        for (int i = 0; i < 64; ++i) picture.Set(i % 8, i / 8, kBlue);
        AddAsset(folder + "/skeleton.json", skeleton);
        AddAsset(folder + "/texture.json", kAtlas);
        AddAsset(folder + "/texture.png", picture.EncodePng());
    }

    Handle<Armature> BuildCrane() {
        factory.LoadSkeleton("crane/skeleton");
        const Handle<Armature> crane = factory.Build("crane");
        // Both lists feed the same vector, so the order between them is kept: the last pass gives
        // "loopComplete raise" and then "complete raise".
        for (Armature::Listeners* listeners : {&crane->complete, &crane->loopComplete}) {
            listeners->Add({&owner, [this](const std::string& name, const ArmatureEvent& event) {
                                events.push_back(name + " " + event.animation);
                            }});
        }
        return crane;
    }

    std::vector<std::string> EventsOver(int frames) {
        Step(frames);
        // Hands out the events and leaves the list empty, so each call reports only what the one
        // before did not.
        return std::exchange(events, {});
    }

    // Takes offsets from the middle of the screen, where the origin is drawn, with y pointing up.
    Color Seen(int x, int y) { return Screenshot().At(screen::Width() / 2 + x, screen::Height() / 2 + y); }

    ArmatureFactory factory;
    std::vector<std::string> events;
};

TEST_F(SkeletonTest, PlayCountsAndTimeScalesDecideWhenEventsCome) {
    const auto crane = BuildCrane();
    crane->Play("raise");
    // A pass of 0.5 seconds takes 30 frames, so 29 bring nothing and one more ends it. Play was
    // given no count, so the file's playCount of 2 holds: the second pass brings both events, and
    // the 170 frames left over bring none.
    EXPECT_THAT(EventsOver(29), IsEmpty());
    EXPECT_THAT(EventsOver(1), ElementsAre("loopComplete raise"));
    EXPECT_THAT(EventsOver(200), ElementsAre("loopComplete raise", "complete raise"));
    EXPECT_FALSE(crane->IsPlaying());
    EXPECT_EQ(crane->AnimationName(), "raise");

    // At double speed a pass takes 15 frames, so 60 frames hold four. kLoop overrides the file's
    // count of 2, and "complete" does not come.
    crane->timeScale = 2;
    crane->Play("raise", Armature::kLoop);
    EXPECT_EQ(EventsOver(60), std::vector<std::string>(4, "loopComplete raise"));
    game_time::SetScale(0);
    EXPECT_THAT(EventsOver(60), IsEmpty());
    // The scale applies to game time as a whole and has to be put back, or the steps below would
    // pass no time.
    game_time::SetScale(1);

    // An unknown name is logged and leaves the running loop alone. The loop stood at the end of a
    // pass, so 15 frames bring exactly one more event.
    crane->Play("nothing");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no animation \"nothing\"")));
    EXPECT_THAT(EventsOver(15), ElementsAre("loopComplete raise"));
    crane->Stop();
    EXPECT_THAT(EventsOver(60), IsEmpty());
}

TEST_F(SkeletonTest, AListenerCanChainTheNextAnimation) {
    const auto crane = BuildCrane();
    // The check for "dim" keeps the chain finite: "raise" completes as well, and without the check
    // it would start itself again.
    crane->complete.Add({&owner, [](const std::string&, const ArmatureEvent& event) {
                             if (event.animation == "dim") event.armature->Play("raise", 1);
                         }});
    crane->Play("dim");
    // Nothing is reported from inside Play, even for an animation of duration 0. Its end takes one
    // frame and the pass of "raise" 30 more, hence the 31 below.
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(EventsOver(31),
                ElementsAre("loopComplete dim", "complete dim", "loopComplete raise", "complete raise"));
}

TEST_F(SkeletonTest, BonesCarryTheirSlotsAlsoAfterTheFactoryIsCleared) {
    const auto crane = BuildCrane();
    // A built figure has to keep what it draws with, so all the poses below are checked after the
    // clear.
    factory.Clear();
    // The lamp is 40 pixels wide around the tip at x = 100, so it spans 80 to 120 across and -20
    // to 20 upwards; this point lies near its corner.
    EXPECT_THAT(Seen(115, 15), IsColor(kRed));

    crane->Play("raise", 1);
    // Half way to 90 degrees the tip stands at 100 * cos(45°), about 71, in both directions. Only
    // 0.25 seconds have passed, and the lamp turns blue at 0.4.
    Step(15);
    EXPECT_THAT(Seen(71, 71), IsColor(kRed));
    // 45 frames in all outlast the single pass of 30, so the last pose must hold: at 90 degrees
    // the tip is at (0, 100), and the lamp is blue.
    Step(30);
    EXPECT_THAT(Seen(0, 100), IsColor(kBlue));

    // "settle" has no tracks and so leads back to the rest pose during its blend of 1 second. 30
    // frames are half of that, which takes the arm from 90 to 45 degrees, with the lamp red again.
    crane->Play("settle");
    Step(30);
    EXPECT_THAT(Seen(71, 71), IsColor(kRed)) << "half way back from the raised pose";

    crane->Play("dim");
    // The new picture keeps its own size instead of the slot's 40 by 40. Around the tip it covers
    // x from 50 to 150 but y only from -5 to 5, so (145, 0) hits it and (100, 15) does not. The
    // arm's alpha of 0.5 reaches the slot on the tip and halves the white over black.
    crane->ReplaceDisplay("lamp", std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(100, 10, kWhite))));
    EXPECT_THAT(Seen(145, 0), IsColor(Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_THAT(Seen(100, 15), IsColor(kBlack));
    // Null brings back the slot's own display, red at half strength.
    crane->ReplaceDisplay("lamp", nullptr);
    EXPECT_THAT(Seen(100, 10), IsColor(Color{0.5f, 0, 0, 1}));
}

TEST_F(SkeletonTest, AFigureFromAFileKeepsItsSizeInACanvasAndIsClipped) {
    const auto ui = Build(R"({"name": "ui", "components": {"Canvas": {}}, "children": [
        {"name": "window", "size": [200, 200], "components": {"ClipMask": {}}, "children": [
            {"name": "crane", "active": false, "components": {"Armature": {"skeleton": "crane", "animation": "raise"}}}]}]})");
    const auto crane = ui->Child("window/crane")->Get<Armature>();
    // Called while the object is still inactive, so the choice has to outlast the activation,
    // which brings in the file's "raise".
    crane->Play("settle");
    crane->Owner().SetActive(true);
    Step();
    EXPECT_EQ(crane->AnimationName(), "settle") << "code overrides the file's animation, also before activation";
    // The window spans -100 to 100 and the lamp 80 to 120, so 90 shows and 110 is cut off.
    EXPECT_THAT(Seen(90, 0), IsColor(kRed));
    EXPECT_THAT(Seen(110, 0), IsColor(kBlack));
}

TEST_F(SkeletonTest, SkeletonsWithTheSameFileAndArmatureNamesStayApart) {
    // Of the three durations only that of "settle" matches, so its length, 2 or 9, tells the two
    // files apart.
    AddSkeleton("slow", Replaced(kSkeleton, "\"duration\": 2", "\"duration\": 9"));
    const auto length = [&](const std::string& dataName) {
        return factory.Build("crane", dataName)->Duration("settle");
    };
    // The returned name is the normalised path, which then serves as the data name in Build.
    EXPECT_EQ(factory.LoadSkeleton("Assets/Resources/crane/skeleton.json"), "crane/skeleton");
    factory.LoadSkeleton("slow/skeleton", "Level1_slow");
    // Without a data name the skeleton loaded last is used, here the slow one.
    EXPECT_EQ(length(""), 9);
    EXPECT_EQ(length("crane/skeleton"), 2);

    // This text is no JSON. Loading a name already held must not read it, yet it makes that
    // skeleton the latest, so the empty name now gives 2.
    AddAsset("crane/skeleton.json", "not read again");
    factory.LoadSkeleton("crane/skeleton");
    EXPECT_EQ(length(""), 2);
    EXPECT_EQ(length("Level1_slow"), 9);

    // With nothing held any more, Build logs an error and returns null, and the next load does
    // read the damaged text and throws.
    factory.Clear();
    EXPECT_FALSE(factory.Build("crane"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot build the armature \"crane\"")));
    EXPECT_THROW(factory.LoadSkeleton("crane/skeleton"), std::exception);
}

TEST_F(SkeletonTest, AWorkerLoadsFromThePreferredSourceBeforeTheBuiltInAssets) {
    const test::TempFolder bundle;
    // The bundle holds the skeleton alone, found as "Level/" plus "crane/skeleton". Its duration
    // of 9 against 2 in the assets shows which source was used, and the atlas has to come from the
    // assets.
    bundle.Write("Level/crane/skeleton.json", Replaced(kSkeleton, "\"duration\": 2", "\"duration\": 9"));
    factory.PreferSource([&] { return std::make_shared<FolderSource>(bundle.Path()); }, "Level/");
    dispatcher::RunAsync([this] { factory.LoadSkeleton("crane/skeleton", "level"); });
    // Build needs the skeleton that the worker stores, so the test ends here if it does not
    // arrive.
    ASSERT_TRUE(StepUntil([&] { return factory.HasSkeleton("level"); }));

    const Handle<SceneObject> card = &SceneObject::Create("card");
    factory.Build("crane", "level", factory.LoadAtlas("crane/texture"), card);
    EXPECT_EQ(card->Get<Armature>()->Duration("settle"), 9);
}

TEST_F(SkeletonTest, PathsAreNormalised) {
    // The first entry is spelled as a pair to fix the type of the others. The path is cut after
    // the last "/Resources/" and loses only its last extension. "Resources/a.json" has no slash
    // before the folder and keeps it, and the dot that starts ".hidden" begins no extension.
    for (const auto& [path, wanted] : {std::pair{"/a/Resources/b/Resources/c/d.e.json", "c/d.e"},
                                       {"Resources/a.json", "Resources/a"},
                                       {".hidden", ".hidden"},
                                       {"a/Resources", ""}}) {
        EXPECT_EQ(ArmatureFactory::NormalizePath(path), wanted);
    }
}

TEST_F(SkeletonTest, DamagedFilesAreNamedInTheLog) {
    // The cut at 90 characters falls in the second line, inside the tip's position. The region [0,
    // 9, 8, 8] ends at 9 + 8 = 17, one past the picture's height of 16. An empty complaint matches
    // any message and leaves only the file name to check.
    const struct {
        std::string file, text, complaint;
    } cases[]{
        {"skeleton.json", std::string(kSkeleton.substr(0, 90)), "line 2"},
        {"skeleton.json", "{}", "no armature"},
        {"skeleton.json", Replaced(kSkeleton, "\"parent\": \"arm\"", "\"parent\": \"tip\""), "tip: parent"},
        {"skeleton.json", Replaced(kSkeleton, "[0.5, 90]", "[-1, 90]"), "order of time"},
        {"skeleton.json", Replaced(kSkeleton, "[[0, 0.5]]", "[]"), "dim: bones: arm: alpha"},
        {"skeleton.json", Replaced(kSkeleton, "[0.4, \"blue\"]", "[0.4, \"green\"]"), "\"green\" is not defined"},
        {"texture.json", "[]", "expected an object"},
        {"texture.json", Replaced(kAtlas, "[0, 8, 8, 8]", "[0, 9, 8, 8]"), "bottom: does not lie within"},
        {"texture.json", Replaced(kAtlas, "top", "other"), "no region \"top\""},
        {"texture.png", "no picture", ""},
    };
    for (const auto& [file, text, complaint] : cases) {
        SCOPED_TRACE(text);
        // Makes all three files whole again before one is damaged, so each round has a single
        // fault. Clear then drops what an earlier round may have loaded.
        AddSkeleton("crane");
        AddAsset("crane/" + file, text);
        factory.Clear();
        // LoadSkeleton may throw or Build may return null; Guard keeps a throw from ending the
        // test. This path and the direct Load below leave one error each, hence the two matches.
        Guard([&] { EXPECT_FALSE(factory.Build("crane", factory.LoadSkeleton("crane/skeleton"))); });
        EXPECT_FALSE(resources::Load<Skeleton>("crane"));
        const auto namesIt = AllOf(HasSubstr("crane/" + file), HasSubstr(complaint));
        EXPECT_THAT(TakeErrors(), ElementsAre(namesIt, namesIt));
    }
}

TEST_F(SkeletonTest, AFileThatHoldsMoreThanItsBoundsIsRefused) {
    const auto bones = [](int count) { return Joined(count, [](int i) { return Format(R"("b{}": {{}})", i); }); };
    // Gives the body of a slot without its braces. The case on displays uses two of them, with
    // half the bound and one more than half: were it 10, 5 + 6 = 11, although neither slot is over
    // by itself, so displays are counted across slots.
    const auto slot = [](int displays) {
        return Format(R"("bone": "b0", "size": [8, 8], "displays": {{{}}})",
                      Joined(displays, [](int i) { return Format(R"("d{}": "top")", i); }));
    };
    // Every channel of every bone.
    const auto channels = [&](int bone) {
        return Format(R"("b{}": {{"x": [[0, 1]], "y": [[0, 1]], "rotation": [[0, 1]], "scaleX": [[0, 1]],
                          "scaleY": [[0, 1]], "alpha": [[0, 1]]}})",
                      bone);
    };
    const auto animation = [&](int index) {
        return Format(R"("a{}": {{"duration": 1, "bones": {{{}}}}})", index, Joined(SkeletonData::kMaxBones, channels));
    };
    // One more animation than the rounded-down quotient goes over the bound: were it 100 with 30
    // tracks to an animation, 100 / 30 + 1 = 4 would hold 120. That number has to stay within
    // kMaxAnimations, or another complaint could come instead.
    const int tracksPerAnimation = SkeletonData::kMaxBones * kBoneChannelCount;
    // Each text must keep to the other rules, as a single error with its own complaint is
    // expected. The keys therefore stand at times 0, 1, 2 and so on, since times out of order are
    // refused too. The padding alone reaches the bound on values, and the armature beside it takes
    // the file over.
    const struct {
        std::string file, text, complaint;
    } cases[]{
        {"skeleton.json", SkeletonOf(bones(SkeletonData::kMaxBones + 1)),
         Format("at most {} bones", SkeletonData::kMaxBones)},
        {"skeleton.json",
         SkeletonOf(bones(1), Joined(SkeletonData::kMaxSlots + 1,
                                     [](int i) { return Format(R"("s{}": {{"bone": "b0", "size": [8, 8]}})", i); })),
         Format("at most {} slots", SkeletonData::kMaxSlots)},
        {"skeleton.json",
         SkeletonOf(bones(1), Format(R"("s0": {{{}}}, "s1": {{{}}})", slot(SkeletonData::kMaxDisplays / 2),
                                     slot(SkeletonData::kMaxDisplays / 2 + 1))),
         Format("at most {} displays", SkeletonData::kMaxDisplays)},
        {"skeleton.json",
         SkeletonOf(
             bones(1), {},
             Joined(SkeletonData::kMaxAnimations + 1, [](int i) { return Format(R"("a{}": {{"duration": 1}})", i); })),
         Format("at most {} animations", SkeletonData::kMaxAnimations)},
        {"skeleton.json",
         SkeletonOf(bones(SkeletonData::kMaxBones), {},
                    Joined(SkeletonData::kMaxTracks / tracksPerAnimation + 1, animation)),
         Format("at most {} tracks", SkeletonData::kMaxTracks)},
        {"skeleton.json",
         SkeletonOf(bones(1), {},
                    Format(R"("a": {{"duration": 1, "bones": {{"b0": {{"x": [{}]}}}}}})",
                           Joined(SkeletonData::kMaxKeys + 1, [](int i) { return Format("[{}, 0]", i); }))),
         Format("at most {} keys", SkeletonData::kMaxKeys)},
        {"skeleton.json",
         Format(R"({{"armatures": {{"big": {{}}}}, "padding": [{}]}})",
                Joined(SkeletonData::kMaxValues, [](int) { return std::string("0"); })),
         Format("more than the {} values", SkeletonData::kMaxValues)},
        {"texture.json",
         Format(R"({{"regions": {{{}}}}})",
                Joined(TextureAtlas::kMaxRegions + 1, [](int i) { return Format(R"("r{}": [0, 0, 8, 8])", i); })),
         Format("at most {} regions", TextureAtlas::kMaxRegions)},
    };
    for (const auto& [file, text, complaint] : cases) {
        SCOPED_TRACE(complaint);
        // Starts from a whole skeleton and atlas, so the file replaced next is the only one at
        // fault.
        AddSkeleton("big", SkeletonOf(bones(1)));
        AddAsset("big/" + file, text);
        EXPECT_FALSE(resources::Load<Skeleton>("big"));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("big/" + file), HasSubstr(complaint))));
    }
}

TEST_F(SkeletonTest, EveryBuiltInSkeletonLoads) {
    const std::filesystem::path assets = application::Current().assetFolder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(assets / "Animations")) {
        // A skeleton is loaded by its folder, not its file: "Animations/mascot/skeleton.json" is
        // asked for as "Animations/mascot". The other files in the folder are passed over, so each
        // skeleton is tried once.
        if (file.path().filename() != "skeleton.json") continue;
        EXPECT_TRUE(resources::Load<Skeleton>(file.path().parent_path().lexically_relative(assets))) << file.path();
    }
}

TEST_F(SkeletonTest, TheGeneratedMascotStandsOnItsOriginAndJumps) {
    const auto zuv = Build(R"({"name": "zuv", "components": {"Armature": {"skeleton": "Animations/mascot"}}})");
    // One point lies low on the standing figure, the other high above and to the left. Half a
    // second into the jump they have changed roles: the low one is empty and the high one covered.
    // New artwork or timing may need new points.
    EXPECT_GT(Seen(0, 48).r, 0.8f);
    EXPECT_THAT(Seen(-40, 280), IsColor(kBlack));

    zuv->Get<Armature>()->Play("jump");
    StepSeconds(0.5f);
    EXPECT_THAT(Seen(0, 48), IsColor(kBlack));
    EXPECT_GT(Seen(-40, 280).r, 0.8f);
}

}  // namespace
}  // namespace pomari
