/*
 * Checks how JSON scene files turn into objects: links between objects, templates, the errors of
 * malformed files, bounds on size and the loading of the shipped assets. Most tests add texts as
 * assets, instantiate one by its name without the extension, and look at the objects or at the
 * logged errors. A script type registered here gives the files fields to fill and a method to
 * call. Refusals go through one fixture helper that stores each text under the same asset name,
 * and the large texts are joined from generated members.
 */
#include <filesystem>
#include <span>

#include "engine/assets/asset_source.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/render/bitmap.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace pomari {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Element type of a list field, so that a file's values reach through an array into a struct.
// Members() pairs each JSON key with the member it fills; another key, such as "nome", is refused
// as an unknown member.
struct Row {
    std::string name;
    Handle<SceneObject> object;

    static auto Members() { return std::tuple{Member{"name", &Row::name}, Member{"object", &Row::object}}; }
};

// A script that files can wire up. Describe lists the names a file may use; heard is left out of
// it and holds only what Hear recorded.
struct Wired : SceneScript {
    static void Describe(Type<Wired>& type) {
        type.Field("speaker", &Wired::speaker).Field("rows", &Wired::rows).Method("Hear", &Wired::Hear);
    }
    // Records the argument instead of acting on it, so a test can tell both how often a click
    // arrived and what it carried.
    void Hear(int number) { heard.push_back(number); }

    Handle<AudioSource> speaker;
    std::vector<Row> rows;
    std::vector<int> heard;
};

// Runs during static initialisation, because a file can name the component "Wired" only once it is
// registered.
const Registration<Wired, SceneScript> kRegistration("Wired");

/// A text of a file, and what its error says.
using Case = std::pair<std::string, std::string>;

class SceneFileTest : public test::EngineTest {
protected:
    /// Each text, as the file "bad.json", makes nothing and logs one error that names the file and says the message.
    void ExpectEachRefused(std::span<const Case> cases) {
        // Each round overwrites the asset, and TakeErrors empties the log, so no message carries
        // over into the next case.
        for (const auto& [text, message] : cases) {
            AddAsset("bad.json", text);
            EXPECT_FALSE(Instantiate("bad"));
            EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(testing::StartsWith("bad.json: "), HasSubstr(message))));
        }
        // Checked once after the loop, since a half-made object from any case would still be
        // there. The calling test must therefore have made no objects of its own.
        EXPECT_TRUE(SceneObject::TopLevel().empty());
    }
};

/// `count` members or elements made by `make(i)`, joined by commas.
std::string Joined(size_t count, const std::function<std::string(size_t)>& make) {
    std::string joined;
    // The comma goes before each part but the first: three parts give "a,b,c", one gives no comma,
    // and a count of zero gives an empty text, which still makes valid JSON between brackets.
    for (size_t i = 0; i < count; ++i) joined += (i ? "," : "") + make(i);
    return joined;
}

/// The files of a folder, counting how often each is read.
class CountingSource : public FolderSource {
public:
    using FolderSource::FolderSource;

    // Counts the request before passing it on, so an attempt that finds nothing counts too. The
    // key is the name as asked for, extension included.
    std::optional<std::string> Read(const std::string& file) const override {
        ++reads[file];
        return FolderSource::Read(file);
    }

    // Mutable because Read is const and still has to count.
    mutable std::map<std::string, int> reads;
};

TEST_F(SceneFileTest, EachInstanceIsWiredToItsOwnObjects) {
    // The path starts at the object that holds the component: "box/speaker" is the object and
    // "AudioSource#2" the second component of that type on it, told apart by its loop. The button
    // names no target for "Hear", which is found on the root, two levels above it.
    AddAsset("wired.json", R"({"name": "root",
        "components": {"Wired": {"speaker": "box/speaker:AudioSource#2", "rows": [{"name": "first", "object": "box"}]}},
        "children": [{"name": "box", "children": [
            {"name": "speaker", "components": {"AudioSource": {}, "AudioSource#2": {"loop": true}}},
            {"name": "key", "components": {"Button": {"onClick": {"method": "Hear", "argument": 3}}}}]}]})");
    // Only the second instance is clicked. If the two shared any wiring, the first would hear the
    // 3 as well.
    const auto first = Instantiate("wired"), second = Instantiate("wired");
    second->Child("box/key")->Get<Button>()->onClick();

    const Wired& wired = *second->Get<Wired>();
    EXPECT_THAT(wired.heard, ElementsAre(3));
    EXPECT_THAT(first->Get<Wired>()->heard, ElementsAre());
    EXPECT_TRUE(wired.speaker->loop);
    // Both instances have an object at "box", so this equality shows that the path was resolved
    // within the second one.
    EXPECT_TRUE(wired.rows.at(0).object == second->Child("box"));
}

TEST_F(SceneFileTest, AnObjectBasedOnATemplateChangesOnlyWhatItNames) {
    AddAsset("base.json", R"({"name": "base", "size": [10, 20], "children": [
        {"name": "label", "components": {"Text": {"text": "old", "fontSize": 50}}}]})");
    // "label" is matched by name and merged into the template's child, while "extra" matches
    // nothing and is added, hence two children and not three. Inside Text only the text changes,
    // and the fontSize of 50 stays.
    const auto object = Build(R"({"name": "mine", "template": "base", "children": [
        {"name": "label", "components": {"Text": {"text": "new"}}}, {"name": "extra"}]})");

    EXPECT_EQ(object->Size(), Vec2(10, 20));
    EXPECT_EQ(object->ChildCount(), 2);
    EXPECT_EQ(object->Child("label")->Get<Text>()->text, "new");
    EXPECT_EQ(object->Child("label")->Get<Text>()->fontSize, 50);
}

TEST_F(SceneFileTest, AMalformedFileGivesOneErrorThatNamesThePlaceAndMakesNothing) {
    // Puts the keys on "b" inside "a", which is why the expected messages start with the path
    // "a/b: ".
    const auto child = [](const std::string& keys) {
        return R"({"name": "a", "children": [{"name": "b", )" + keys + "}]}";
    };
    // The text is stored as "bad.json", so a template named "bad" contains itself. The speaker
    // ".." does find an object, the parent "a", but one without an AudioSource. A single onClick
    // is reported as entry [0], like a list of one.
    const Case cases[] = {
        {"{\n\"name\": }", "line 2"},
        {"[]", "expected an object"},
        {std::string(10000, '['), "nested more than"},
        {R"({"children": []})", "needs a \"name\""},
        {child(R"("colour": 1)"), "a/b: colour: unknown key"},
        {child(R"("position": [1])"), "a/b: position: expected [x, y]"},
        {child(R"("template": "bad")"), "contains itself"},
        {child(R"("template": "absent")"), "a/b: no such asset: \"absent\""},
        {child(R"("components": {"Txet": {}})"), "a/b: components: unknown component \"Txet\""},
        {child(R"("components": {"Text": {"size": 1}})"), "a/b: Text.size: unknown field"},
        {child(R"("components": {"Text": {"alignment": "up"}})"), "a/b: Text.alignment: expected one of"},
        {child(R"("components": {"Text": {"color": "red"}})"), "a/b: Text.color: expected a colour"},
        {child(R"("components": {"Image": {"sprite": "absent"}})"), "a/b: Image.sprite: no such asset: \"absent\""},
        {child(R"("components": {"Wired": {"speaker": "nobody"}})"), "a/b: Wired.speaker: no object \"nobody\""},
        {child(R"("components": {"Wired": {"speaker": ".."}})"),
         "a/b: Wired.speaker: \"..\" is no pomari::AudioSource"},
        {child(R"("components": {"Wired": {"rows": [{"nome": ""}]}})"), "a/b: Wired.rows: [0]: nome: unknown member"},
        {child(R"("components": {"Button": {"onClick": "Nothing"}})"), "a/b: Button.onClick: [0]: no component has"},
    };
    ExpectEachRefused(cases);
}

TEST_F(SceneFileTest, AFileThatMakesMoreThanItsBoundsIsRefusedBeforeItIsMade) {
    // Each level holds ten of the one below it.
    for (int level = 0; level <= 7; ++level) {
        // Level 0 has no children. Each higher level holds 1 + 10 times the objects of the one
        // below: 1, 11, 111 and so on up to 11,111,111 for nest7, all from eight short files.
        AddAsset(Format("nest{}.json", level),
                 Format(R"({{"name": "n", "children": [{}]}})", Joined(level ? 10 : 0, [&](size_t i) {
                            return Format(R"({{"name": "c{}", "template": "nest{}"}})", i, level - 1);
                        })));
    }
    // Few objects, whose fields hold many values.
    const size_t rows = 1000, uses = Blueprint::kMaxFieldValues / (2 * rows) + 1;
    AddAsset("rows.json", Format(R"({{"name": "r", "components": {{"Wired": {{"rows": [{}]}}}}}})",
                                 Joined(rows, [](size_t) { return std::string(R"({"name": "x"})"); })));
    // A figure of as many bones as a skeleton may hold, shown by few objects.
    AddAsset("Anims/big/skeleton.json",
             Format(R"({{"armatures": {{"big": {{"bones": {{{}}}, "slots": {{"s": {{"bone": "b0", "size": [8, 8], )"
                    R"("displays": {{"d": "r"}}}}}}}}}}}})",
                    Joined(SkeletonData::kMaxBones, [](size_t i) { return Format(R"("b{}": {{}})", i); })));
    AddAsset("Anims/big/texture.json", R"({"regions": {"r": [0, 0, 8, 8]}})");
    // Atlas and picture have to be valid, so that the number of parts is all there is to complain
    // about.
    AddAsset("Anims/big/texture.png", Bitmap(8, 8, kWhite).EncodePng());
    // Each figure shows its bones plus one slot and one display, hence the + 2. The + 1 makes up
    // for the division rounding down.
    const size_t figures = Blueprint::kMaxShownParts / (SkeletonData::kMaxBones + 2) + 1;
    // Names count from zero, so of kMaxObjects + 1 objects the one too many is "o" followed by
    // kMaxObjects, which is why that number is passed twice. In the last case the array alone
    // holds as many values as a file may, and the values around it take the file over.
    const Case cases[] = {
        {Format(R"({{"objects": [{}]}})", Joined(figures,
                                                 [](size_t i) {
                                                     return Format(R"({{"name": "f{}", "components": )"
                                                                   R"({{"Armature": {{"skeleton": "Anims/big"}}}}}})",
                                                                   i);
                                                 })),
         Format("the file's objects show more than {} bones, slots and displays", Blueprint::kMaxShownParts)},
        {Format(R"({{"objects": [{}]}})",
                Joined(Blueprint::kMaxObjects + 1, [](size_t i) { return Format(R"({{"name": "o{}"}})", i); })),
         Format("o{}: with its templates filled in, the file makes more than {} objects", Blueprint::kMaxObjects,
                Blueprint::kMaxObjects)},
        {R"({"name": "top", "template": "nest7"})",
         Format("the file makes more than {} objects", Blueprint::kMaxObjects)},
        {Format(R"({{"name": "top", "children": [{}]}})",
                Joined(uses, [](size_t i) { return Format(R"({{"name": "r{}", "template": "rows"}})", i); })),
         Format("the fields of its objects hold more than {} values", Blueprint::kMaxFieldValues)},
        {Format(R"({{"name": "top", "tag": [{}]}})",
                Joined(Blueprint::kMaxFileValues, [](size_t) { return std::string("0"); })),
         Format("holds more than the {} values", Blueprint::kMaxFileValues)},
    };
    ExpectEachRefused(cases);
}

TEST_F(SceneFileTest, ATemplateUsedManyTimesInAFileIsReadOnce) {
    constexpr int kUses = 1000;
    const test::TempFolder files;
    // fontSize is given here only, so finding it in a row shows that the template was applied
    // under the row's own text.
    files.Write("Prefabs/row.json", R"({"name": "row", "components": {"Text": {"text": "old", "fontSize": 50}}})");
    files.Write("list.json", Format(R"({{"name": "list", "children": [{}]}})", Joined(kUses, [](size_t i) {
                                        return Format(R"({{"name": "row{}", "template": "Prefabs/row", )"
                                                      R"("components": {{"Text": {{"text": "{}"}}}}}})",
                                                      i, i);
                                    })));
    // Reads the folder through the counter instead of the fixture's assets. The folder is declared
    // first and so outlives the source.
    CountingSource source(files.Path());
    const auto list = source.Require<Template>("list")->Instantiate();

    EXPECT_EQ(source.reads["Prefabs/row.json"], 1);
    // Ends the test on a wrong count, because the lines below dereference the last row unchecked.
    ASSERT_EQ(list->ChildCount(), kUses);
    EXPECT_EQ(list->Child("row999")->Get<Text>()->text, "999");
    EXPECT_EQ(list->Child("row999")->Get<Text>()->fontSize, 50);
}

TEST_F(SceneFileTest, EveryBuiltInSceneAndTemplateLoads) {
    const std::filesystem::path assets = application::Current().assetFolder;
    for (const char* folder : {"Scenes", "Prefabs"}) {
        // Each regular file below the two folders has to load as a Template, so a file of another
        // kind put there fails the test. Names are relative to the asset folder and keep their
        // extension, as in "Prefabs/row.json". A missing folder makes the iterator throw.
        for (const auto& file : std::filesystem::recursive_directory_iterator(assets / folder)) {
            if (file.is_regular_file()) EXPECT_TRUE(resources::Load<Template>(file.path().lexically_relative(assets)));
        }
    }
}

}  // namespace
}  // namespace pomari
