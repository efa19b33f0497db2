/*
 * Puts trial lessons on disk and plays them through the real scenes. Lessons are either made up
 * from small bundles and generated videos, or unpacked from the sample content and entered in the
 * catalogue as downloaded. The play helpers then act blindly on objects by name, and `Reaches` is
 * the common way to wait until a scene change is wholly over.
 */
#include "support/lesson_test.h"

#include <filesystem>

#include "engine/assets/bundle.h"
#include "engine/core/json.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "loading/app_domain_bll.h"
#include "loading/loading_ctrl.h"
#include "loading/transitions/transition_behaviour.h"
#include "packages/file_util.h"
#include "packages/recommend_res_service.h"
#include "promotion/app_recommend_helper.h"
#include "shell/game_manager.h"
#include "support/child_process.h"
#include "support/zip_builder.h"

namespace pomari::test {

LessonTest::LessonTest() {
    shell::GameManager::EnsureExists();
    Step();
}

void LessonTest::Install(int levelId, const std::string& file, std::string_view bytes) {
    const std::string path = packages::RecommendResService::getInstance().GetItemPath(levelId) + file;
    // A lesson's file may lie in a subfolder that does not exist yet: "Video/a.mp4" needs "Video"
    // made first.
    files::CreateFolders(path.substr(0, path.rfind('/')));
    files::Write(path, bytes);
}

void LessonTest::InstallVideos(int levelId, const std::vector<std::string>& names, float seconds) {
    const std::string file = buildFolder / "video.mp4";
    // One clip is made and its bytes are stored under every name. `Wait` is essential, because the
    // temporary process object would otherwise kill ffmpeg at once. The default 0.2 seconds at 25
    // frames a second make 5 frames.
    ChildProcess({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", Format("color=white:32x18:r=25:d={}", seconds),
                  "-pix_fmt", "yuv420p", file})
        .Wait();
    for (const std::string& name : names) Install(levelId, "Video/" + name, files::Read(file).value());
}

void LessonTest::InstallScenes(int levelId, const std::string& folder, const std::string& resourceBundle,
                               const std::vector<std::string>& scenes, const std::string& scriptName) {
    const std::string bundles = folder + "/resource_android/";
    const std::string voice = files::Read(application::Current().assetFolder + "/Audios/Gold/close.ogg").value();
    // The path below "Assets/Resources", without its ending, is the name "voice" that the scenes'
    // looping sound refers to.
    Install(levelId, bundles + resourceBundle, MakeZip({{"Assets/Resources/voice.ogg", voice}}));

    // Starts with a comma because it follows the AudioSource entry. A script called "Game" adds `,
    // "ScriptProxyBehaviour": {"scriptName": "Game"}`, and no name adds nothing, which leaves the
    // JSON valid either way.
    const std::string proxy =
        scriptName.empty() ? "" : R"(, "ScriptProxyBehaviour": {"scriptName": ")" + scriptName + "\"}";
    const std::string objects = R"({"objects": [
        {"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {}}},
        {"name": "Music", "components": {"AudioSource": {"clip": "voice", "loop": true, "playOnEnable": true}}},
        {"name": "Lesson", "components": {"AudioSource": {})" +
                                proxy + "}}]}";
    for (const std::string& scene : scenes) {
        Install(levelId, bundles + scene, MakeZip({{"Scenes/" + scene + ".json", objects}}));
    }
}

void LessonTest::InstallSample(promotion::AppRecommendType subject) {
    // Has to come first, since the level's id is read from the helper right after it.
    promotion::AppRecommendHelper::Choose(subject);
    const int levelId = promotion::AppRecommendHelper::LevelId;
    const std::string content = application::ProgramFolder() + "/content/";
    // Ids count from 1 and the array from 0, so level 1 is the first module.
    const Json module = ParseJson(files::Read(content + "catalogue.json").value())["modules"][levelId - 1];
    packages::RecommendResService& catalogue = packages::RecommendResService::getInstance();
    packages::RecommendResInfo listed;
    listed.JsonMap(module);
    catalogue.UpdateList({listed});
    packages::FileUtil::Upzip(content + module["file"].get<std::string>(), catalogue.GetItemPath(levelId));
    // No download takes place, so the marks of a finished one are set by hand. The entry exists
    // only since `UpdateList` above.
    catalogue.GetResInfo(levelId)->DownloadStatus = packages::DownloadStatus::DownloadComplete;
    catalogue.GetResInfo(levelId)->IsUnZiped = true;

    std::vector<std::string> videos;
    // The names are collected before any video is replaced, because changing a folder while
    // iterating over it gives no dependable listing.
    for (const auto& file : std::filesystem::directory_iterator(catalogue.GetVideoPath(levelId))) {
        videos.push_back(file.path().filename());
    }
    InstallVideos(levelId, videos);
}

void LessonTest::StartFromDetailPage() {
    Scene::Load("AppRecommendDetails");
    // `Tap` fails at once when the button is not shown, so the page gets a few frames to build.
    Step(3);
    Tap("btnExperience");
}

void LessonTest::TryEverything() {
    for (const std::string number : {"1", "2", "3"}) {
        if (const auto card = SceneObject::Find("Card" + number)) Tap(OnScreen(card->Position()));
        for (const char* place : {"Place1", "Place2", "Place3"}) {
            // Looked up anew for each place, as an earlier drop may have used the piece up. Where
            // there is a piece, all three places must exist. The pauses alone take 9 times 0.4, or
            // 3.6 seconds of game time a round.
            const auto piece = SceneObject::Find("Piece" + number);
            if (piece) Drag(OnScreen(piece->Position()), OnScreen(SceneObject::Find(place)->Position()));
            StepSeconds(0.4f);
        }
    }
}

void LessonTest::WinGold() {
    // Stops after 40 rounds, so that a game that cannot be won fails here and does not hang.
    for (int attempt = 0; attempt < 40 && !Shows("GoldCollecter"); ++attempt) TryEverything();
    EXPECT_TRUE(Shows("GoldCollecter"));
}

Vec2 LessonTest::OnScreen(Vec3 world) { return Camera::Main()->WorldToScreen(world); }

bool LessonTest::Reaches(const std::string& scene) {
    return StepUntil([&] {
        // The scene's name alone is not enough: input sent while loading goes on or a transition
        // still covers the scene could be lost.
        return Scene::Name() == scene && !loading::LoadingCtrl::getInstance().IsLoading &&
               !SceneObject::FindFirst<loading::TransitionBehaviour>();
    });
}

void LessonTest::LeaveFromOffer() {
    ASSERT_TRUE(StepUntil([] { return Shows("RecommendVideo/btnDownload"); }));
    ASSERT_TRUE(Reaches("RecommendVideoScene"));
    Tap("btnGameBack");
    ASSERT_TRUE(Reaches("AppRecommendDetails"));
    EXPECT_FALSE(Shows("btnGameBack"));
    // Checked only after the detail page has settled, so that the lesson's release has had its
    // time.
    EXPECT_EQ(Bundle::OpenCount(), 0);
    EXPECT_FALSE(loading::AppDomainBll::getInstance().IsReady);
}

}  // namespace pomari::test
