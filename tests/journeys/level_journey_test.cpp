#include <csignal>
#include <filesystem>
#include <map>

#include "engine/assets/asset_budget.h"
#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/format.h"
#include "engine/platform/application.h"
#include "engine/render/bitmap.h"
#include "engine/scene/blueprint.h"
#include "engine/storage/files.h"
#include "support/journey_test.h"
#include "support/media_files.h"
#include "support/peak_memory.h"
#include "tools/server/local_server.h"

namespace pomari {
namespace {

using testing::HasSubstr;

constexpr const char* kScript = R"(
    public class Level : Pomari.LevelScript {
        void OnCreate() { Get<Pomari.Button>().onClick += Pomari.LevelSceneHelper.Complete; }
    })";

/// The real program and the real server's core, with two small English levels that one tap completes.
class LevelJourneyTest : public test::JourneyTest {
protected:
    LevelJourneyTest() {
        Publish("first");
        Serve();
    }

    /// Makes both levels show a text. `ballast` bytes make the first one's download take many frames.
    void Publish(const std::string& text, int ballastMiB = 0) {
        folder.Write("level/dll/Level.cs", kScript);
        folder.Write("level/resource_android/levelresources/Assets/Resources/text.txt", text);
        folder.Write("level/resource_android/scene_1/Scenes/scene_1.json",
                     R"({"objects": [
            {"name": "Canvas", "components": {"Canvas": {}, "Camera": {}}, "children": [{"name": "Finish", "size": [300, 300],
             "components": {"Text": {"text": ")" +
                         text + R"("}, "Button": {}, "ScriptProxyBehaviour": {"scriptName": "Level"}}}]}]})");
        const std::string second = Pack();
        test::ChildProcess(
            {"sh", "-c", Format("head -c {}M /dev/urandom > \"$0\"", ballastMiB), folder / "level/ballast"})
            .Wait();
        package = Pack();
        const auto level = [](int id, const char* name, const std::string& file) {
            return Json{{"game_id", id}, {"category_id", 2}, {"name", name}, {"file", "files/" + file}};
        };
        folder.Write("content/catalogue.json",
                     ToText({{"levels", {level(21, "一", package), level(22, "二", second)}}}));
    }

    std::string Pack() const {
        return test::ChildProcess(
                   {application::ProgramFolder() + "/pomari-pack", folder / "level", folder / "content/files"})
            .ReadLine()
            .value();
    }

    void Serve() {
        localServer.emplace(local_server::Options{.dataFolder = folder / "server",
                                                  .contentFolder = folder / "content",
                                                  .channelTags = {config["settings"]["ChannelTag"]},
                                                  .commonSecret = config["settings"]["CommonSecret"]});
        UseServerAt(localServer->Address());
    }

    void OpenList(const std::string& title = "一") {
        LaunchToHome();
        app->Tap("touchArea");
        WaitForTitle(title);
    }

    void WaitForTitle(const std::string& title) {
        app->WaitUntil([&] { return TextOf("LevelItem1/btnItem/Board/Text") == title; }, "the title " + title);
    }

    void WaitForStatus(const std::string& status) {
        const auto shown = [&] { return app->Find("LevelItem1/btnStatus"); };
        app->WaitUntil(
            [&] { return shown().contains("sprite") && shown()["sprite"] == "Sprites/LevelList/status_" + status; },
            status);
    }

    /// Makes the first level's package of what the level's folder holds now.
    void PublishFirstLevel() {
        Json catalogue = ParseJson(files::Read(folder / "content/catalogue.json").value());
        catalogue["levels"][0]["file"] = "files/" + Pack();
        folder.Write("content/catalogue.json", ToText(catalogue));
    }

    /// Opens the other level first, so that what any level takes is taken already, and then taps the first. Gives the
    /// peak memory before that tap.
    int64_t TapTheFirstLevelAfterTheOther() {
        OpenList();
        app->Tap("LevelItem2/btnItem");
        app->WaitForScene("scene_1");
        app->Tap("btnGameBack");
        app->Tap("btnConfirm");
        WaitForTitle("一");
        const int64_t peak = PeakMemory();
        app->Tap("LevelItem1/btnItem");
        return peak;
    }

    /// Waits for the message that the scene could not be loaded, and closes it.
    void ExpectTheSceneNotToLoad() {
        app->WaitUntil([&] { return app->Find("PanelMessage/Box/Message") != nullptr; }, "the message");
        EXPECT_EQ(TextOf("PanelMessage/Box/Message"), "场景加载不成功");
        app->Tap("PanelMessage/Box/btnCancel");
        WaitForTitle("一");
    }

    /// The most memory that the app has held at once, from the system's count.
    int64_t PeakMemory() const { return test::PeakMemoryOf(app->process.Id()); }

    std::string TextOf(const std::string& path) {
        const Json object = app->Find(path);
        return object.contains("text") ? object["text"] : "";
    }

    /// Taps the first level, and gives the text that it shows once it is open.
    std::string Enter() {
        app->Tap("LevelItem1/btnItem");
        app->WaitForScene("scene_1");
        return TextOf("Finish");
    }

    /// Starts the first level's download and comes back as soon as some of it is on disk.
    void DownloadALittle() {
        app->Tap("LevelItem1/btnItem");
        for (int frame = 0; frame < 600 && BytesOnDisk() == 0; ++frame) app->Step();
        ASSERT_GT(BytesOnDisk(), 0);
    }
    int64_t BytesOnDisk() const { return files::Size(folder / ("data/Levels/" + package + ".temp")).value_or(0); }

    std::string package;
    std::optional<local_server::LocalServer> localServer;
};

TEST_F(LevelJourneyTest, ALevelIsDownloadedPlayedAndRememberedHereAndOnTheServer) {
    OpenList();
    const Json objectsBefore = app->Ask("stats")["objects"];
    EXPECT_EQ(Enter(), "first");
    app->Tap("Finish");
    app->WaitUntil([&] { return app->Find("LevelEnd/CanvasGameEnd/Mascot")["animation"] == "2"; }, "the present");
    app->Tap("fqfq");
    WaitForStatus("completed");
    EXPECT_EQ(app->Ask("stats")["objects"], objectsBefore);
    Quit();
    EXPECT_THAT(files::Read(folder / "data/Config/LessonProgress_1.txt").value(), HasSubstr("21"));
    EXPECT_FALSE(Preference("kUserDefaultsKey_CompleteTaskDay_Game_1").is_null());

    std::filesystem::remove(folder / "data/Config/LessonProgress_1.txt");
    OpenList();
    WaitForStatus("completed");
    Quit();

    localServer.reset();
    OpenList();
    WaitForStatus("completed");
    EXPECT_EQ(Enter(), "first");
    Quit();
}

TEST_F(LevelJourneyTest, AFatalSignalEndsTheAppByThatSignalAfterALineInItsLogAlsoOnceLevelScriptsRun) {
    errorFile = folder / "errors.txt";
    const auto expectTheEnd = [&](int signal, const std::string& name) {
        files::Write(errorFile, "");
        app->process.Signal(signal);
        const int status = app->process.Wait();
        EXPECT_TRUE(app->process.EndedByFatal(signal))
            << name << " ended with status " << status << " or signal " << app->process.EndSignal();
        EXPECT_THAT(files::Read(errorFile).value(), HasSubstr("[error] The program ends on " + name));
    };
    LaunchToHome();
    expectTheEnd(SIGSEGV, "SIGSEGV");
    const std::pair<int, std::string> signals[] = {
        {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"}};
    for (const auto& [signal, name] : signals) {
        OpenList();
        EXPECT_EQ(Enter(), "first");
        expectTheEnd(signal, name);
    }
}

TEST_F(LevelJourneyTest, ADownloadIsPausedAndResumedAlsoAfterAKill) {
    Publish("large", 48);
    OpenList();
    DownloadALittle();
    app->Tap("LevelItem1/btnStatus");
    WaitForStatus("download");
    const int64_t paused = BytesOnDisk();
    app->Step(30);
    EXPECT_EQ(BytesOnDisk(), paused);
    WaitForTitle("一");

    DownloadALittle();
    app->process.Kill(SIGKILL);
    EXPECT_GE(BytesOnDisk(), paused);
    OpenList();
    EXPECT_EQ(Enter(), "large");
    Quit();
}

TEST_F(LevelJourneyTest, ACorruptPackageIsRefusedAndTheNextTapDownloadsItAgain) {
    const std::string file = folder / ("content/files/" + package), bytes = files::Read(file).value();
    files::Write(file, bytes + "!");
    OpenList();
    app->Tap("LevelItem1/btnItem");
    WaitForTitle("文件效验失败");
    WaitForStatus("error");
    const std::vector<std::string> errors = app->Errors();
    EXPECT_THAT(errors, testing::ElementsAre(testing::AllOf(HasSubstr(package), HasSubstr("does not match the ETag"))));

    files::Write(file, bytes);
    app->Tap("LevelItem1/btnItem");
    WaitForStatus("ready");
    WaitForTitle("一");
    // The failed download still counts, so this one does not open by itself.
    EXPECT_EQ(Enter(), "first");
    Quit(errors.size());
}

TEST_F(LevelJourneyTest, ASceneLargerThanABundleMayHoldFailsToOpenWithoutTakingItsSize) {
    // Far more than the bound, so that reading it whole would show; in zeros, which pack into less than a megabyte.
    constexpr uint64_t kSceneSize = 8 * Bundle::kMaxEntrySize;
    folder.Write("level/resource_android/scene_1/Scenes/scene_1.json", std::string(kSceneSize, '\0'));
    PublishFirstLevel();
    const int64_t peakBefore = TapTheFirstLevelAfterTheOther();
    ExpectTheSceneNotToLoad();
    EXPECT_LT(PeakMemory() - peakBefore, Bundle::kMaxEntrySize);
    const std::vector<std::string> errors = app->Errors();
    EXPECT_THAT(errors, testing::ElementsAre(testing::AllOf(testing::StartsWith("Level 21: "),
                                                            HasSubstr("data/Levels/Game21/resource_android/scene_1"),
                                                            HasSubstr(Format("claims {} bytes", kSceneSize)))));
    Quit(errors.size());
}

TEST_F(LevelJourneyTest, ANewerVersionReplacesTheLevelAtTheNextStart) {
    OpenList();
    Enter();
    app->Tap("btnGameBack");
    app->Tap("btnConfirm");
    WaitForStatus("ready");
    Quit();

    Publish("second");
    OpenList();
    WaitForStatus("download");
    EXPECT_EQ(Enter(), "second");
    Quit();
}

TEST_F(LevelJourneyTest, WithoutAUsableNetworkAMessageSaysWhy) {
    for (const auto& [network, message] : {std::pair{"none", "无法下载资源"}, {"carrier", "3G/4G网络不允许下载"}}) {
        config["network"] = network;
        OpenList();
        app->Tap("LevelItem1/btnItem");
        EXPECT_THAT(TextOf("PanelMessage/Box/Message"), HasSubstr(message));
        Quit();
    }
    config["startup"]["allow4G"] = 1;
    OpenList();
    EXPECT_EQ(Enter(), "first");
    Quit();
}

TEST_F(LevelJourneyTest, FetchingAgainFindsLevelsThatTheFreshListLacked) {
    const std::string catalogue = files::Read(folder / "content/catalogue.json").value();
    Json onlyFirst = ParseJson(catalogue);
    onlyFirst["levels"].erase(1);
    folder.Write("content/catalogue.json", ToText(onlyFirst));
    OpenList();
    folder.Write("content/catalogue.json", catalogue);

    app->Tap("LevelItem2/btnItem");
    EXPECT_EQ(TextOf("PanelMessage/Box/Message"), "未获取到关卡信息");
    app->Tap("btnConfirm");
    app->Tap("LevelItem2/btnItem");
    app->WaitForScene("scene_1");
    Quit();
}

/// The first level with a scene that shows or plays files of its own, which are what the test is about.
class LevelAssetsJourneyTest : public LevelJourneyTest {
protected:
    /// Far below what decoding any of the files of these tests whole takes.
    static constexpr int64_t kLittleMemory = int64_t{48} << 20;

    /// The scene holds these objects beside the one whose tap finishes the level, and its bundle these files.
    void PublishScene(const std::string& objects, const std::map<std::string, std::string>& files) {
        for (const auto& [name, bytes] : files) folder.Write("level/resource_android/scene_1/" + name, bytes);
        folder.Write("level/resource_android/scene_1/Scenes/scene_1.json",
                     R"({"objects": [
            {"name": "Canvas", "components": {"Canvas": {}, "Camera": {}}, "children": [{"name": "Finish", "size": [300, 300],
             "components": {"Text": {"text": "first"}, "Button": {}, "ScriptProxyBehaviour": {"scriptName": "Level"}}}]},
            )" + objects +
                         "]}");
        PublishFirstLevel();
    }

    /// Publishes a scene that shows the picture in `file`, which is refused: the child sees that the scene could not
    /// be loaded, the error names the level, the file and `why`, and the app took little memory for it.
    void ExpectThePictureRefused(const std::string& file, const std::string& bytes, const std::string& why) {
        PublishScene(R"({"name": "Picture", "components": {"SpriteRenderer": {"sprite": "Sprites/picture"}}})",
                     {{"Sprites/" + file, bytes}});
        const int64_t peakBefore = TapTheFirstLevelAfterTheOther();
        ExpectTheSceneNotToLoad();
        if (test::kPeakIsTheProgramsOwn) EXPECT_LT(PeakMemory() - peakBefore, kLittleMemory);
        const std::vector<std::string> errors = app->Errors();
        EXPECT_THAT(errors, testing::ElementsAre(testing::AllOf(testing::StartsWith("Level 21: "),
                                                                HasSubstr("Sprites/" + file), HasSubstr(why))));
        Quit(errors.size());
    }
};

TEST_F(LevelAssetsJourneyTest, APictureWhoseHeaderClaimsMoreThanAPictureMayBeIsRefusedBeforeItIsDecoded) {
    // A few hundred bytes, which claim about a gigabyte of pixels.
    constexpr int kClaimedSide = 12000;
    ExpectThePictureRefused(
        "picture.jpg",
        test::ClaimingSize(test::JpegOf(16, 16, 1, std::vector<uint8_t>(256, 128)), kClaimedSide, kClaimedSide),
        Format("cannot be {} x {} pixels", kClaimedSide, kClaimedSide));
}

TEST_F(LevelAssetsJourneyTest, APngWhoseChunkClaimsMoreThanTheFileHoldsIsRefusedWithoutTakingIt) {
    // 41 bytes: a header, and the start of a text that claims two gigabytes.
    ExpectThePictureRefused("picture.png", test::PngClaimingChunk("tEXt", 0x7FFFFFFF),
                            "damaged picture (read beyond end of data)");
}

TEST_F(LevelAssetsJourneyTest, AJpegInMoreScansThanAPictureMayHaveIsRefusedSoon) {
    // A megabyte, which packs into two kilobytes: a hundred thousand scans, each of them a pass over 2048 x 2048
    // pixels.
    ExpectThePictureRefused(
        "picture.jpg",
        test::ClaimingSize(test::WithScans(test::JpegOf(16, 16, 1, std::vector<uint8_t>(256, 128), true), 100'000),
                           2048, 2048),
        Format("damaged picture (more than {} scans)", Bitmap::kMaxScans));
}

TEST_F(LevelAssetsJourneyTest, ASoundLongerThanAClipMayPlayIsRefusedOnceItsDecodingPassesThatLength) {
    // Silence, which packs into little: a minute of it, played over and over in one stream, each time behind a page
    // header that would hide it from a reader that trusted it.
    const std::string minute = folder / "minute.ogg";
    test::ChildProcess({"sox", "-n", "-r", "8000", "-c", "1", "-C", "-1", minute, "trim", "0", "60"}).Wait();
    constexpr int kHours = 3;
    PublishScene(
        R"({"name": "Music", "components": {"AudioSource": {"clip": "Sounds/silence", "playOnEnable": true}}})",
        {{"Sounds/silence.ogg", test::RepeatedOgg(files::Read(minute).value(), kHours * 60, true)}});
    const int64_t peakBefore = TapTheFirstLevelAfterTheOther();
    // As a damaged sound that the scene names.
    ExpectTheSceneNotToLoad();
    // What the longest clip holds, and no more.
    constexpr auto kLongestClip = static_cast<int64_t>(AudioClip::kMaxLength * Mixer::kBytesPerSecond);
    if (test::kPeakIsTheProgramsOwn) EXPECT_LT(PeakMemory() - peakBefore, kLongestClip + kLittleMemory);
    const std::vector<std::string> errors = app->Errors();
    EXPECT_THAT(errors, testing::ElementsAre(testing::AllOf(
                            testing::StartsWith("Level 21: "), HasSubstr("Sounds/silence.ogg"),
                            HasSubstr(Format("may play {} minutes at most", AudioClip::kMaxLength / 60)))));
    Quit(errors.size());
}

TEST_F(LevelAssetsJourneyTest, ASoundWhoseTagClaimsMoreThanItsFileHoldsFailsToOpenItsScene) {
    const std::string tone = folder / "tone.mp3";
    test::ChildProcess({"sox", "-n", "-r", "44100", "-c", "1", tone, "synth", "0.3", "sine", "440"}).Wait();
    PublishScene(R"({"name": "Tone", "components": {"AudioSource": {"clip": "Sounds/tone", "playOnEnable": true}}})",
                 {{"Sounds/tone.mp3", test::WithOverlongTitle(files::Read(tone).value())}});
    TapTheFirstLevelAfterTheOther();
    ExpectTheSceneNotToLoad();
    const std::vector<std::string> errors = app->Errors();
    EXPECT_THAT(errors, testing::ElementsAre(testing::AllOf(testing::StartsWith("Level 21: "),
                                                            HasSubstr("Sounds/tone.mp3"), HasSubstr("not an MP3"))));
    Quit(errors.size());
}

TEST_F(LevelAssetsJourneyTest, ALevelWhosePicturesTogetherPassItsBudgetFailsToOpen) {
    // Each within every bound of its own, and all of them half as much again as the budget.
    constexpr int kSide = 4096;
    constexpr uint64_t kPictureSize = uint64_t{kSide} * kSide * 4;
    constexpr int kPictures = AssetBudget::kMaxBytes * 3 / 2 / kPictureSize;
    std::string objects;
    std::map<std::string, std::string> files;
    for (int i = 0; i < kPictures; ++i) {
        const std::string name = Format("Sprites/wall_{}", i);
        objects += Format(R"({}{{"name": "Wall{}", "components": {{"SpriteRenderer": {{"sprite": "{}"}}}}}})",
                          i == 0 ? "" : ",", i, name);
        files[name + ".png"] = Bitmap(kSide, kSide, Color{0, 0, i / 10.0f, 1}).EncodePng();
    }
    PublishScene(objects, files);
    const int64_t peakBefore = TapTheFirstLevelAfterTheOther();
    ExpectTheSceneNotToLoad();
    if (test::kPeakIsTheProgramsOwn) EXPECT_LT(PeakMemory() - peakBefore, AssetBudget::kMaxBytes + kLittleMemory);
    const std::vector<std::string> errors = app->Errors();
    EXPECT_THAT(errors, testing::ElementsAre(testing::AllOf(
                            testing::StartsWith("Level 21: "), HasSubstr("Sprites/wall_"),
                            HasSubstr(Format("the {} MiB that the pictures and sounds of one level may take",
                                             AssetBudget::kMaxBytes >> 20)))));
    Quit(errors.size());
}

TEST_F(LevelAssetsJourneyTest, TemplatesThatHoldTenOfEachOtherSevenDeepAreRefusedBeforeTheyAreMade) {
    // Two kilobytes that would make eleven million objects: each template holds ten of the one below it.
    std::map<std::string, std::string> files{{"Prefabs/t0.json", R"({"name": "leaf"})"}};
    for (int level = 1; level <= 7; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i) {
            children += Format(R"({}{{"name": "c{}", "template": "Prefabs/t{}"}})", i ? "," : "", i, level - 1);
        }
        files[Format("Prefabs/t{}.json", level)] = Format(R"({{"name": "t{}", "children": [{}]}})", level, children);
    }
    PublishScene(R"({"name": "Nest", "template": "Prefabs/t7"})", files);
    const int64_t peakBefore = TapTheFirstLevelAfterTheOther();
    ExpectTheSceneNotToLoad();
    if (test::kPeakIsTheProgramsOwn) EXPECT_LT(PeakMemory() - peakBefore, kLittleMemory);
    const std::vector<std::string> errors = app->Errors();
    EXPECT_THAT(errors, testing::ElementsAre(testing::AllOf(
                            testing::StartsWith("Level 21: Scenes/scene_1.json: Nest/c0/"),
                            HasSubstr(Format("the file makes more than {} objects", Blueprint::kMaxObjects)))));
    Quit(errors.size());
}

}  // namespace
}  // namespace pomari
