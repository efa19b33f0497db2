/*
 * Builds a complete small level on disk, with a compiled script, a resource bundle, a file list
 * and two scenes, and loads it through the test's own queue. The scenes share one description, so
 * the script's notes tell them apart by scene name. `LevelItem` describes the load, `Reaches`
 * waits for it to finish, and `AwaitMessage` reads the popup when a test expects one.
 */
#include "support/level_test.h"

#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "lessons/level_scene_helper.h"
#include "loading/transitions/transition_behaviour.h"
#include "packages/path_helper.h"
#include "support/zip_builder.h"

namespace pomari::test {
namespace {

using lessons::LevelSceneHelper;
using packages::PathHelper;

// The note on start shows in one go that the script ran, in which scene, and that it could read
// the bundle's text, here "apple". The star is raised before it is noted, so the count goes up by
// one with each scene started. The three invoke methods are a test's ways to go on, to complete
// the level, or to leave.
constexpr std::string_view kScript = R"(
    public class Level : LevelScript {
        void OnStart() {
            Test.Note(Scene.name, LevelSceneHelper.GameId, ResourcesUtil.Load<TextAsset>("Config/words.txt").text,
                      ++LevelSceneHelper.Star);
        }
        void InvokeMethod1() { LevelSceneHelper.LoadScene("scene_2", true); }
        void InvokeMethod2() { LevelSceneHelper.Complete(); }
        void InvokeMethod3() { LevelSceneHelper.GoMainScene(); }
    })";

// The dot in "hero.v2" belongs to a folder's name and does not begin a file ending.
constexpr const char* kScene = R"({"objects": [
    {"name": "Level", "components": {"ScriptProxyBehaviour": {"scriptName": "Level"}}},
    {"name": "Hero", "components": {"Armature": {"skeleton": "anim/hero.v2"}}}]})";

}  // namespace

LevelTest::LevelTest() {
    LevelSceneHelper::GameId = kGameId;
    // The folders are made before the files below are written into them.
    files::CreateFolders(PathHelper::GetResourcePath(kGameId));
    files::CreateFolders(PathHelper::GetLevelPath(kGameId) + "dll");
    files::Write(PathHelper::GetLevelDllPath(kGameId), *files::Read(Compile(kScript)));

    std::vector<ZipEntry> resources{{"Assets/Resources/Config/words.txt", "apple"}};
    for (const std::string file : {"skeleton.json", "texture.json", "texture.png"}) {
        // The hero borrows the built-in rocket's skeleton and textures, stored under the name that
        // the scene uses.
        const std::string source = application::Current().assetFolder + "/Animations/Loading/rocket/" + file;
        resources.push_back({"Assets/Resources/anim/hero.v2/" + file, files::Read(source).value()});
    }
    files::Write(FileOf("levelresources"), MakeZip(resources));
    // Paths here start below "Assets/Resources". Carriage returns and an empty line are mixed in,
    // so whatever reads the list has to cope with both.
    files::Write(FileOf("files.txt"), "/Config/words.txt\r\n\n/anim/hero.v2/skeleton.json\r\n");
    for (const std::string scene : {"scene_1", "scene_2"}) {
        files::Write(FileOf(scene), MakeZip({{"Scenes/" + scene + ".json", kScene}}));
    }

    // A bare scene of that name takes the place of the built-in one and is open before a test
    // begins.
    AddAsset("Scenes/LevelScene.json", R"({"objects": [{"name": "List"}]})");
    shell::GameManager::EnsureExists();
    manager = shell::GameManager::Instance();
    Scene::Load("LevelScene");
    Step();
}

std::string LevelTest::FileOf(std::string_view name) { return PathHelper::GetResourceFilePath(kGameId, name); }

std::shared_ptr<loading::LoadHotPatchCtrl> LevelTest::LevelItem(loading::LoadingType cover) {
    const auto item = std::make_shared<loading::LoadHotPatchCtrl>();
    item->LoadSceneType = cover;
    item->clearMainResources = true;
    item->AssemblyPath = PathHelper::GetLevelDllPath(kGameId);
    item->AssetPath = FileOf("levelresources");
    item->ScenePath = FileOf("scene_1");
    // The second scene is listed here so that the script's first invoke method has somewhere to
    // go.
    item->ScenePathList = {FileOf("scene_2")};
    item->SceneName = "scene_1";
    item->SkeletonCacheFilePath = FileOf("files.txt");
    item->ActionBack = &LevelSceneHelper::ActionBack;
    return item;
}

bool LevelTest::Reaches(const std::string& scene) {
    return StepUntil([&] {
        // Looks at this test's own queue, through which the level is loaded, and not at the shared
        // loading controller.
        return Scene::Name() == scene && !queue.IsLoading && !SceneObject::FindFirst<loading::TransitionBehaviour>();
    });
}

std::string LevelTest::AwaitMessage() {
    // Gives a text and does not throw, so that a comparison with the expected message fails
    // readably.
    if (!StepUntil([&] { return manager->HavePopupCanvas(); })) return "(no message)";
    StepSeconds(0.5f);
    return SceneObject::Find("PanelMessage/Box/Message")->Get<Text>()->text;
}

}  // namespace pomari::test
