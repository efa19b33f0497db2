/*
 * Follows a level's package from its listing through download, verification and unpacking to the
 * files in the level's folder, and checks what is left when a step fails. A record's status says
 * which step comes next, and the catalogue file carries it over a restart. A restart is played by
 * destroying the service instance, so that the next one has only the disk to go by. Failures come
 * from damaged archives, from false sizes and from disk operations made to fail one after another.
 */
#include <filesystem>

#include "packages/level_queue.h"
#include "packages/path_helper.h"
#include "support/child_process.h"
#include "support/package_test.h"
#include "support/zip_builder.h"

namespace pomari::packages {
namespace {

using test::ChildProcess;
using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Adds to the package fixture the whole course of a tap, a compact view of the installed files,
// and a search for every point at which an installation can be cut off.
class LevelPackageTest : public test::PackageTest {
protected:
    /// What a tap on the level does, from wherever its record is.
    std::string Tap(const LevelResService::Record& record) {
        std::string failure;
        // The status is read again after each step, so one tap can go from WaitDownload through
        // WaitVerify to Prepare. An empty text means success; the first failure ends the tap and
        // is returned.
        if (record->DownloadStatus == DownloadStatus::WaitDownload) failure = Download(record);
        if (failure.empty() && record->DownloadStatus == DownloadStatus::WaitVerify) failure = Verify(record);
        return failure.empty() ? Prepare(record) : failure;
    }

    /// The texts of the level's three files.
    std::string OnDisk() const {
        std::string texts;
        for (const char* file : {"resource_android/scene_1", "resource_android/levelresources", "dll/ZuvProject.dll"}) {
            // A missing file counts as "-", so "---" is no level and "nnn" a complete new one,
            // while a mixture such as "onn" gives away a half-finished replacement.
            texts += files::Read(PathHelper::GetLevelPath(kGameId) + file).value_or("-");
        }
        return texts;
    }

    // Records obtained earlier belong to the destroyed instance; go on with the one returned here.
    static LevelResService::Record Restart() {
        LevelResService::DestoryInstance();
        return LevelResService::getInstance().GetResInfo(kGameId);
    }

    /// Lets the disk fail from each operation of an installation on, as if the program had died there.
    void DieAtEachOperation(const std::string& version, const std::function<void()>& setUp, const std::string& before) {
        // Pass n lets n disk operations succeed and fails all later ones. If an installation needs
        // 12, passes 0 to 11 are cut off, and pass 12 runs through and ends the loop.
        for (int lastGood = 0;; ++lastGood) {
            SCOPED_TRACE(lastGood);
            // Every pass starts from an empty disk and a new service; otherwise the level finished
            // by the previous pass would hide a failure.
            files::RemoveFolder(PathHelper::GetLevelRootPath());
            files::RemoveFolder(PathHelper::GetConfigPath());
            PathHelper::InitPath();
            Restart();
            // Must come before Offer, since the set-up may offer an old package of its own.
            setUp();
            Offer(LevelZip("n"));
            const auto record = List(version);

            int operations = 0;
            // Set only now, so that neither the set-up nor the listing is counted or fails.
            files::SetFaultHook(
                [&](files::Operation, const std::string&) { return ++operations > lastGood ? EIO : 0; });
            // The message doesn't matter here; what counts is the state of the disk afterwards.
            Tap(record);
            files::SetFaultHook({});
            TakeErrors();
            Settle();
            EXPECT_THAT(OnDisk(), AnyOf(before, "nnn"));

            // With the disk working again, one tap after the restart has to complete the
            // installation, whatever the cut left behind.
            EXPECT_EQ(Tap(Restart()), "");
            EXPECT_EQ(OnDisk(), "nnn");
            if (operations <= lastGood) return;
        }
    }
};

TEST_F(LevelPackageTest, AFirstInstallationThatDiesAnywhereIsFinishedAfterARestart) {
    DieAtEachOperation("1.0", [] {}, "---");
}

TEST_F(LevelPackageTest, AnUpdateThatDiesAnywhereLeavesTheOldLevelOrTheNewOne) {
    const auto installOld = [&] {
        Offer(LevelZip("o"));
        Tap(List("1.0"));
    };
    DieAtEachOperation("1.1", installOld, "ooo");
}

TEST_F(LevelPackageTest, TheCatalogueKeepsItsFormatAndOnlyANewerVersionIsFetchedAgain) {
    Offer(LevelZip("o"));
    EXPECT_EQ(Tap(List("1.2")), "");
    // The downloaded archive is removed once its level is installed.
    EXPECT_FALSE(files::IsFile(PathHelper::GetDownloadSavePath(url)));
    // Compared as a whole text, so the order of fields, the numeric status and the final line end
    // are all part of the format. Doubled braces are literal ones for Format.
    EXPECT_EQ(
        Saved("Config/LevelRes.txt"),
        Format(
            R"([{{"ResId":"","GameId":7,"Version":"1.2","LevelFile":"{0}","LocalVersion":"1.2","DownloadErrNum":0,)"
            R"("DownloadStatus":3,"IsUnZiped":true,"UpdateLevel":false,"IsNoBgDownload":false,"PreLevelFile":"{0}"}}])"
            "\n",
            url));

    // The merge reads the file by itself, so a restart forgets nothing.
    LevelResService::DestoryInstance();
    // "1.10" doesn't count as newer than "1.2", so versions are not compared part by part, where
    // 10 would beat 2. Nor is it plain text order, by which "x" would come after "1.2".
    for (const char* notNewer : {"1.2", "1.10", "x"})
        EXPECT_EQ(List(notNewer)->DownloadStatus, DownloadStatus::DownloadComplete);
    const auto record = List("2");
    EXPECT_TRUE(record->UpdateLevel);
    EXPECT_EQ(record->DownloadStatus, DownloadStatus::WaitDownload);
    EXPECT_EQ(Prepare(record), "") << "the old level stays in use";
}

TEST_F(LevelPackageTest, ATransferThatWasUnderWayWhenTheProgramEndedWaitsToBeStartedAgain) {
    Offer(LevelZip("n"));
    const auto record = List();
    // As when another level's outcome is saved while this one downloads.
    record->DownloadStatus = DownloadStatus::Downloading;
    LevelResService::getInstance().SaveConfig();
    // No transfer survives the program. Had the status stayed Downloading, Tap would skip the
    // download and go straight to Prepare.
    EXPECT_EQ(Restart()->DownloadStatus, DownloadStatus::WaitDownload);
}

TEST_F(LevelPackageTest, AnUnusablePackageSaysWhyLogsItAndIsDownloadedAgain) {
    // `message` is how the text for the user begins, as some texts end in details of the error;
    // `cause` appears in the log. The third archive names a level's folder, but by way of "..",
    // which is refused all the same.
    const struct {
        std::string bytes, message, cause;
    } cases[] = {
        {test::MakeZip({{"dll/ZuvProject.dll", "x"}}), "检测关卡资源数据包失败，点击后重新下载",
         "resource_android/scene_1 is missing"},
        {test::MakeZip({{"resource_android/scene_1", "x"}}), "检测关卡资源数据包Dll文件失败，点击后重新下载",
         "dll/ZuvProject.dll is missing"},
        {test::MakeZip({{"../Game7/dll/ZuvProject.dll", "x"}}),
         "关卡数据包解压失败，点击重新下载,错误信息:", "does not lie inside the package's folder"},
        {"no archive", "关卡数据包解压失败，点击重新下载,错误信息:", "Cannot open"},
    };
    for (const auto& [bytes, message, cause] : cases) {
        Offer(bytes);
        EXPECT_THAT(Tap(List()), StartsWith(message));
        // One log entry has to hold both the package's file name and the cause.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(PathHelper::Tail(url)), HasSubstr(cause))));
        EXPECT_EQ(Restart()->DownloadStatus, DownloadStatus::WaitDownload);
    }
    Offer(LevelZip("n"));
    // Prepare is called without a download, so there is no archive to unpack.
    EXPECT_EQ(Prepare(List()), "未找到关卡数据包，点击后重新下载");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(PathHelper::Tail(url)), HasSubstr("it is not at"))));
}

TEST_F(LevelPackageTest, APackageThatWouldFillTheDiskFailsAsAFullDiskOrADamagedOneAndTheInstalledLevelStays) {
    Offer(LevelZip("o"));
    Tap(List("1.0"));
    // Four MiB of zeros, whose stated size is then falsified in both directions: 3 GiB, more than
    // is free, and 1000 bytes, less than it holds.
    const std::string level = test::PackZip({{"resource_android/scene_1", "n"},
                                             {"resource_android/levelresources", "n"},
                                             {"resource_android/zeros", std::string(4 << 20, '\0')},
                                             {"dll/ZuvProject.dll", "n"}});
    const struct {
        std::string bytes, message, cause;
    } cases[] = {
        // What it claims does not fit, which downloading it again would not mend.
        {test::ClaimSize(level, "resource_android/zeros", 3u << 30),
         "关卡数据包解压失败,错误原因:存储空间不足，请先释放存储空间！", "kept spare"},
        {test::ClaimSize(level, "resource_android/zeros", 1000),
         "关卡数据包解压失败，点击重新下载,错误信息:", "holds more than the 1000 bytes it claims"},
    };
    files::SetFreeSpaceHook([](const std::string&) { return uint64_t{1} << 30; });
    for (const auto& [bytes, message, cause] : cases) {
        Offer(bytes);
        // Version 1.1 is newer than the installed 1.0, so the tap downloads and unpacks instead of
        // using what is there.
        EXPECT_THAT(Tap(List("1.1")), StartsWith(message));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(PathHelper::Tail(url)), HasSubstr(cause))));
        EXPECT_EQ(OnDisk(), "ooo");
        // Only folders are collected, so files beside them don't matter; a leftover unpacking
        // folder would stand next to Game7.
        std::vector<std::string> folders;
        for (const auto& entry : std::filesystem::directory_iterator(PathHelper::GetLevelRootPath()))
            if (entry.is_directory()) folders.push_back(entry.path().filename());
        EXPECT_THAT(folders, ElementsAre("Game7")) << "nothing is left of the unpacking";
    }
}

TEST_F(LevelPackageTest, APreparationThatIsLeftIsFinishedAndASecondOneWaitsForIt) {
    Offer(LevelZip("n"));
    const auto record = List();
    Download(record);
    Verify(record);
    {
        // The queue is destroyed right after Start, possibly in the middle of unpacking. Prepare
        // must then neither fail nor disturb that work.
        LevelQueue left;
        left.AddItem(std::make_shared<UnZipResQueueItem>(record, false));
        left.Start();
    }
    EXPECT_EQ(Prepare(record), "");
    EXPECT_EQ(OnDisk(), "nnn");
    EXPECT_TRUE(Restart()->IsUnZiped);
}

TEST_F(LevelPackageTest, ThePackerGivesTheSameBytesForTheSameSourcesAndOrdinaryZipDoesAsWell) {
    // Returns the line that the packer prints, which is the archive's name, or an empty text if it
    // prints none.
    const auto pack = [&](const std::string& folder, const std::string& script) {
        content.Write(folder + "/resource_android/scene_1/Scenes/scene_1.json", "{}");
        content.Write(folder + "/dll/Level.cs", script);
        return ChildProcess({application::ProgramFolder() + "/pomari-pack", content / folder, content / "out"})
            .ReadLine()
            .value_or("");
    };
    const std::string name = pack("a", "public class Level {}");
    // Zip entries carry local times, so a packer that took them from the clock or the files would
    // give other bytes in another time zone. The variable is inherited by the packer's process.
    setenv("TZ", "Asia/Shanghai", 1);
    EXPECT_EQ(pack("b", "public class Level {}"), name);
    EXPECT_EQ(pack("c", "no C#"), "");
    Offer(files::Read(content / ("out/" + name)).value());
    // Offer names the package after its bytes, so the packer must have arrived at the same name.
    EXPECT_TRUE(url.ends_with(name));
    EXPECT_EQ(Tap(List()), "");

    // After `sh -c` and its script, the first argument becomes $0, the folder, and the second $1,
    // the archive. The additional notes.txt checks that unknown files are tolerated.
    ChildProcess({"sh", "-c", "cd \"$0\" && echo more > notes.txt && zip -qr \"$1\" .",
                  PathHelper::GetLevelPath(kGameId), content / "plain.zip"})
        .Wait();
    Offer(files::Read(content / "plain.zip").value());
    EXPECT_EQ(Tap(List("1.0", 8)), "");
}

}  // namespace
}  // namespace pomari::packages
