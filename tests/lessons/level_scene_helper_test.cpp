/*
 * Runs a whole level and checks that leaving it, by the back button, by completion or after a
 * failed load, gives back what it took. PlayToSecondScene brings the level to its second scene and
 * keeps a weak pointer to its script domain; ExpectBackWithNothingLeft then checks the object
 * count, the open bundles and that pointer. The last tests damage the level's files one at a time,
 * or fill a bundle entry to its limit, and check whether the level opens.
 */
#include "lessons/level_scene_helper.h"

#include "engine/assets/bundle.h"
#include "engine/storage/files.h"
#include "loading/app_domain_bll.h"
#include "loading/messenger.h"
#include "packages/path_helper.h"
#include "server/progress_service.h"
#include "support/level_test.h"
#include "support/zip_builder.h"

namespace pomari::lessons {
namespace {

using namespace testing;

class LevelDriverTest : public test::LevelTest {
protected:
    void PlayToSecondScene() {
        LevelSceneHelper::LoadFirstScene();
        ASSERT_TRUE(Reaches("scene_1"));
        // Held weakly, so that the test itself does not keep the domain alive and expired() can
        // tell whether the level released it.
        domain = loading::AppDomainBll::getInstance().GetAppdomain();
        SceneObject::Find("Level")->Send("InvokeMethod1");
        ASSERT_TRUE(Reaches("scene_2"));
        EXPECT_EQ(domain.lock(), loading::AppDomainBll::getInstance().GetAppdomain());
        EXPECT_EQ(Bundle::OpenCount(), 3);
        EXPECT_THAT(TakeNotes(), ElementsAre("scene_1 12 apple 1", "scene_2 12 apple 2"));
    }

    void ExpectBackWithNothingLeft() {
        ASSERT_TRUE(Reaches("LevelScene"));
        EXPECT_EQ(Scene::ObjectCount(), objectsBefore);
        EXPECT_EQ(Bundle::OpenCount(), 0);
        EXPECT_TRUE(domain.expired());
        EXPECT_FALSE(loading::AppDomainBll::getInstance().IsReady);
        EXPECT_FALSE(manager->GetIsShowStatus());
    }

    static bool IsRecorded() { return server::ProgressService::getInstance().CompleteGame(kGameId); }

    const int objectsBefore = Scene::ObjectCount();
    std::weak_ptr<ScriptDomain> domain;
};

TEST_F(LevelDriverTest, TheBackButtonReleasesTheLevelAndRecordsNothing) {
    PlayToSecondScene();
    // Registered while the level runs, so the return must remove it; the broadcast below would
    // otherwise end in FAIL.
    loading::Messenger<>::AddListener("IndexChange", [] { FAIL() << "A lesson's listener outlived it"; });
    // A load still waiting in the queue must be dropped on the way back, as HaveScene shows at the
    // end.
    LevelSceneHelper::LoadScene("scene_1", false);
    Tap("btnGameBack");
    StepSeconds(0.5f);
    Tap("PanelMessage/Box/btnConfirm");
    ExpectBackWithNothingLeft();
    loading::Messenger<>::Broadcast("IndexChange");
    EXPECT_FALSE(queue.HaveScene());
    EXPECT_FALSE(IsRecorded());
}

TEST_F(LevelDriverTest, CompletingOpensTheEndScreenAndReturningRecordsTheLevel) {
    AddAsset("Prefabs/LevelEnd.json", R"({"name": "LevelEnd"})");
    PlayToSecondScene();
    SceneObject::Find("Level")->Send("InvokeMethod2");
    EXPECT_FALSE(manager->GetIsShowStatus());
    // The end screen is due about one second after completion: absent at 0.9 s, there at 1.1 s.
    StepSeconds(0.9f);
    EXPECT_FALSE(SceneObject::Find("LevelEnd"));
    StepSeconds(0.2f);
    EXPECT_TRUE(SceneObject::Find("LevelEnd"));

    SceneObject::Find("Level")->Send("InvokeMethod3");
    ExpectBackWithNothingLeft();
    EXPECT_TRUE(IsRecorded());
}

TEST_F(LevelDriverTest, AReturnThatIsItselfInterruptedStillReleases) {
    for (const auto leave : {&LevelSceneHelper::ActionBack, &LevelSceneHelper::GoMainScene}) {
        LevelSceneHelper::Star = 0;
        PlayToSecondScene();
        leave();
        // Five steps put the return under way before GoBack cuts into it; the release must still
        // happen.
        Step(5);
        queue.GoBack();
        ExpectBackWithNothingLeft();
    }
}

TEST_F(LevelDriverTest, EachMissingOrDamagedPieceGivesItsMessageAndLeadsBack) {
    const std::string assembly = packages::PathHelper::GetLevelDllPath(kGameId);
    const std::string resources = FileOf("levelresources"), scene = FileOf("scene_1");
    // The level is named once, at the start, also where one of its files fails inside the reading of another.
    const auto fromBundle = [](const std::string& file, const std::string& cause) -> Matcher<std::string> {
        return AllOf(StartsWith(Format("Level {}: ", kGameId)), Not(HasSubstr(Format(": Level {}", kGameId))),
                     HasSubstr(file), HasSubstr(cause));
    };
    const std::string sceneFile = "Scenes/scene_1.json", sceneText = R"({"objects": [{"name": "Level"}]})";
    // The picture is read while the scene is being read, so its error has to name both the scene
    // file and the picture.
    const std::string pictureFile = "Pictures/pic.png", withPicture = R"({"objects": [{"name": "Level",
        "components": {"SpriteRenderer": {"sprite": "Pictures/pic"}}}]})";
    // No bytes means the file is removed. The message is what the child sees and the error what is
    // logged, with _ accepting any text. One row goes a single byte over kMaxEntrySize; the
    // ClaimSize rows declare one byte more than an entry holds, such as 8 for the 7 of "picture".
    const struct {
        std::string file;
        std::optional<std::string> bytes;
        Matcher<std::string> message, error;
    } cases[] = {
        {assembly, std::nullopt, HasSubstr("cannot be read"), _},
        {assembly, "garbage", HasSubstr("assembly"), _},
        {resources, std::nullopt, "资源加载不成功", fromBundle(resources, "Cannot open")},
        {resources, "garbage", "资源加载不成功", fromBundle(resources, "Cannot open")},
        {resources, test::MakeZip({{"Assets/Resources/other.txt", ""}}), "场景加载不成功",
         fromBundle(sceneFile, "no such asset")},
        {scene, std::nullopt, "场景加载不成功", fromBundle(scene, "Cannot open")},
        {scene, "garbage", "场景加载不成功", fromBundle(scene, "Cannot open")},
        {scene, test::MakeZip({{sceneFile, "{"}}), "场景加载不成功", fromBundle(sceneFile, "parse error")},
        // Zeros pack small, so a package of a few kilobytes can hold them.
        {scene, test::PackZip({{sceneFile, std::string(Bundle::kMaxEntrySize + 1, '\0')}}), "场景加载不成功",
         fromBundle(scene, Format("claims {} bytes", Bundle::kMaxEntrySize + 1))},
        {scene, test::ClaimSize(test::PackZip({{sceneFile, sceneText}}), sceneFile, sceneText.size() + 1),
         "场景加载不成功", fromBundle(scene, "Cannot read")},
        {scene, test::ClaimSize(test::MakeZip({{sceneFile, sceneText}}), sceneFile, sceneText.size() + 1),
         "场景加载不成功", fromBundle(scene, "Cannot read")},
        {scene,
         test::ClaimSize(test::MakeZip({{sceneFile, withPicture}, {pictureFile, "picture"}}), pictureFile,
                         std::string_view("picture").size() + 1),
         "场景加载不成功", fromBundle(sceneFile + ": Level: SpriteRenderer.sprite", "Cannot read " + pictureFile)},
    };
    for (const auto& [file, bytes, message, error] : cases) {
        SCOPED_TRACE(file + ": " + (bytes ? Format("{} bytes", bytes->size()) : "missing"));
        // The good bytes are kept and written back at the end of the pass, so that a case meets
        // just its own damage.
        const std::string sound = *files::Read(file);
        bytes ? files::Write(file, *bytes) : files::Remove(file);
        LevelSceneHelper::LoadFirstScene();
        EXPECT_THAT(AwaitMessage(), message);
        EXPECT_THAT(TakeErrors(), ElementsAre(error));
        // The failed load still counts as loading while the message is up; the tap on Cancel
        // starts the way back.
        EXPECT_TRUE(queue.IsLoading);
        Tap("PanelMessage/Box/btnCancel");
        ExpectBackWithNothingLeft();
        files::Write(file, sound);
    }
}

TEST_F(LevelDriverTest, ASceneAsLargeAsABundleMayHoldStillOpens) {
    std::string scene = R"({"objects": [{"name": "Level"}]})";
    // JSON allows spaces after the closing brace, so padding reaches exactly kMaxEntrySize with a
    // valid scene. One byte more is refused in the cases above, which makes the limit itself the
    // largest size allowed.
    scene.resize(Bundle::kMaxEntrySize, ' ');
    files::Write(FileOf("scene_1"), test::PackZip({{"Scenes/scene_1.json", scene}}));
    LevelSceneHelper::LoadFirstScene();
    EXPECT_TRUE(Reaches("scene_1"));
    EXPECT_TRUE(SceneObject::Find("Level"));
}

}  // namespace
}  // namespace pomari::lessons
