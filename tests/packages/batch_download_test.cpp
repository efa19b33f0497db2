/*
 * Runs the queue that downloads, unpacks and checks one catalogue item, against a scripted server.
 * The constructor fetches the catalogue first, because the steps share the record found there.
 * Start builds fresh steps for a run, and the three queue callbacks write their outcome into one
 * list, whose last entry End returns. Tests change the network, the server's answers or the free
 * space between runs and compare the messages.
 */
#include "engine/ui/text.h"
#include "packages/batch_download_item.h"
#include "packages/downlaod_file.h"
#include "packages/path_helper.h"
#include "packages/recommend_res_service.h"
#include "support/package_test.h"
#include "support/zip_builder.h"

namespace pomari::packages {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class BatchDownloadTest : public test::PackageTest {
protected:
    BatchDownloadTest() {
        Offer(test::MakeZip({{"Game/resource_android/scene_1", std::string(5000, 'x')}}));
        // The catalogue answer names one item, id 2, with the address of the package. The package
        // is offered again afterwards, so that the downloads find a zip and not the list.
        scripted.Answer(200, Success(Format(R"([{{"res_id": 2, "ver": "0.5", "file": "{}"}}])", url)));
        catalogue.RequestResList();
        Settle();
        Offer(package);
        record = catalogue.GetResInfo(2);

        queue.OnQueueComplete = {&owner, [this](int) { ends.emplace_back("complete"); }};
        queue.OnQueueQuit = {&owner, [this](int, const std::string& message) { ends.push_back(message); }};
        queue.OnQueueStop = {&owner, [this](int, const std::string&) { ends.emplace_back("stop"); }};
    }

    void Start() {
        // The path has to be set before the steps are built, since the unpacking step takes it as
        // an argument. It follows from LevelFile, so a changed address gives a new path at the
        // next Start.
        record->SavePath = catalogue.GetDownloadSavePath(record->LevelFile);
        // The order matters: the first step fetches the zip, the second unpacks it into the item's
        // folder, and the third looks for scene_1 there.
        const std::shared_ptr<IBatchDownloadItem> steps[] = {
            std::make_shared<BatchDownloadItem>(record, false),
            std::make_shared<BatchUnZipItem>(record, false, record->SavePath, catalogue.GetItemPath(2)),
            std::make_shared<BatchFileExistItem>(record, false, catalogue.GetAssetBundleFilePath(2, "scene_1"),
                                                 "关卡资源")};
        for (const auto& step : steps) {
            step->ActionSaveConfig = [] { RecommendResService::getInstance().SaveConfig(); };
            queue.AddItem(step);
        }
        queue.Start();
    }

    std::string End() {
        // ASSERT cannot be used in a function that returns a string. The list is never cleared, so
        // its last entry belongs to the latest run.
        EXPECT_TRUE(StepUntil([&] { return !queue.IsRuning; }));
        return ends.back();
    }

    void PassGate() {
        const std::string question = SceneObject::Find("Question")->Get<Text>()->text;
        // The factors are the digits at positions 0 and 4 of the question. With 3 and 4 the
        // product is 12, and Key1 and Key2 are tapped.
        for (const char digit : std::to_string((question[0] - '0') * (question[4] - '0')))
            Tap(std::string("Key") + digit);
        StepSeconds(0.2f);
    }

    RecommendResService& catalogue = RecommendResService::getInstance();
    RecommendResService::Record record;
    BatchDownloadQueue queue;
    std::vector<std::string> ends;
};

TEST_F(BatchDownloadTest, AStalledTransferIsResumedAndTheItemEndsUpUnpackedAndSaved) {
    scripted.Answer([&](const auto& request, const auto& connection) {
        // The first request gets 50 bytes and then silence. The next must ask for the rest from
        // byte 50, so the 50 bytes on disk are used and not fetched again.
        const bool isFirst = request.Header("Range") == "bytes=0-";
        ServeRange(request, connection, isFirst ? 50 : package.size());
        if (isFirst) connection.Stall();
    });
    Start();

    EXPECT_EQ(End(), "complete");
    EXPECT_EQ(scripted.Requests(".zip").back().Header("Range"), "bytes=50-");
    EXPECT_THAT(Saved("AppRecommend/Config/Res.txt"), testing::HasSubstr(R"("DownloadStatus":3,"IsUnZiped":true)"));
    EXPECT_EQ(Saved("AppRecommend/Item2/Game/resource_android/scene_1").size(), 5000);
}

TEST_F(BatchDownloadTest, EachFailureHasItsMessageAndTheQueueCanRunAgain) {
    // All runs use the same queue and record, so a state left behind by one failure would spoil
    // the following run.
    const auto run = [&] {
        Start();
        return End();
    };
    application::Current().network = Network::None;
    EXPECT_EQ(run(), "网络不好，请联系家长。");
    application::Current().network = Network::Lan;
    scripted.Answer(500, "");
    EXPECT_EQ(run(), "下载失败，网络异常，请重试!");
    // These bytes arrive completely but do not fit the announced ETag, which is why this failure,
    // unlike the two before it, is logged as an error.
    scripted.Answer(200, "other bytes");
    EXPECT_EQ(run(), "文件完整性校验失败，资源_2");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr(PathHelper::Tail(url)), HasSubstr("does not match the ETag"))));

    // Another transfer of the same address is already running, and the queue must give way to it.
    // That transfer still has to finish with its own bytes.
    DownlaodFile::_Instance().StartDownload(url, dataFolder / "other");
    EXPECT_EQ(run(), "下载失败，临时文件被占用，请重试下载");
    Settle();
    EXPECT_EQ(Saved("other"), "other bytes") << "the other transfer was left alone";

    // Downloading it again would not help, so it is not called damaged.
    const std::string whole = package;
    // The disk reports 1 GiB free while the zip claims 3 GiB for its entry. The small zip itself
    // fits, so the failure comes at unpacking. The unsigned 3u matters, because 3 << 30 does not
    // fit into a 32-bit int.
    files::SetFreeSpaceHook([](const std::string&) { return uint64_t{1} << 30; });
    Offer(test::ClaimSize(whole, "Game/resource_android/scene_1", 3u << 30));
    record->LevelFile = url;
    EXPECT_EQ(run(), "关卡数据包解压失败,错误原因:存储空间不足，请先释放存储空间！");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(PathHelper::Tail(url)), HasSubstr("kept spare"))));
    files::SetFreeSpaceHook({});

    Offer(whole);
    // LevelFile is taken from url after the offer, and the hook is already removed, so the last
    // run meets no obstacle.
    record->LevelFile = url;
    EXPECT_EQ(run(), "complete");
}

TEST_F(BatchDownloadTest, OnMobileDataAParentIsAskedOnceADayAndAStoppedStepStartsNothing) {
    application::Current().network = Network::Carrier;
    Start();
    // Closing the gate ends the first run with its own message. The second run is stopped while
    // the gate is open, and passing the gate afterwards must not start the download.
    Tap("ParentalgateUI/Box/btnClose");
    Start();
    queue.Stop();
    PassGate();
    EXPECT_THAT(scripted.Requests(".zip"), testing::IsEmpty());

    // The third run goes through without another question, because the gate was passed a moment
    // ago.
    Start();
    End();
    EXPECT_THAT(ends, ElementsAre("4G使用未通过家长验证", "stop", "complete"));
}

}  // namespace
}  // namespace pomari::packages
