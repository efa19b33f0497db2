/*
 * Exercises path building, replacing of files, zip extraction and checksum names against real
 * files in the fixture's data folder. Failures that a disk rarely gives on demand come from hooks
 * in `files`: one turns a chosen operation into an error code, another dictates how much space
 * seems free. Extraction is tried with odd but valid names, with names that lead outside, and with
 * sizes that are claimed falsely. A hook stays in force until it is replaced, so the order of hook
 * calls within a test matters.
 */
#include "packages/file_util.h"

#include <filesystem>

#include "engine/assets/bundle.h"
#include "engine/storage/files.h"
#include "packages/path_helper.h"
#include "packages/q_etag.h"
#include "support/engine_test.h"
#include "support/threads.h"
#include "support/zip_builder.h"

namespace pomari::packages {
namespace {

using namespace std::string_literals;
using test::MakeZip;
using FileUtilTest = test::EngineTest;

TEST_F(FileUtilTest, OnlyAPlainNameFromOutsideBecomesAPath) {
    EXPECT_EQ(PathHelper::GetDownloadSavePath("https://host/pkg/Fabc.zip"), dataFolder / "Levels/Fabc.zip");
    EXPECT_EQ(PathHelper::GetResourceFilePath(7, "scene_1"), dataFolder / "Levels/Game7/resource_android/scene_1");
    // The `s` suffix keeps the whole of "a\0b"; as a plain literal it would end at the null byte
    // and be the acceptable name "a".
    for (const std::string& tail : {""s, "."s, ".."s, "..\\x"s, "a\0b"s}) {
        EXPECT_EQ(PathHelper::GetDownloadSavePath("https://host/" + tail), "") << tail;
    }
    // The last name starts inside the folder, steps back out of `a` and then goes one level
    // higher, so a check of its first part alone would miss it.
    for (const char* name : {"../../x", "/etc/passwd", "a/../../x"})
        EXPECT_EQ(PathHelper::GetResourceFilePath(7, name), "");
}

TEST_F(FileUtilTest, ASafeWriteThatFailsAtAnyStepLeavesTheOldFile) {
    const std::string path = dataFolder.Write("list.txt", "old");
    using enum files::Operation;
    for (const auto failing : {Open, Write, Flush, Close, Rename}) {
        // A nonzero result makes the operation fail with that error code, and 0 lets it go on.
        // LoadFile below runs under the same hook, so reading must not depend on the operation
        // that fails.
        files::SetFaultHook([failing](auto operation, const auto&) { return operation == failing ? ENOSPC : 0; });
        EXPECT_FALSE(FileUtil::WriteToFile("new", path));
        EXPECT_EQ(FileUtil::LoadFile(path), "old");
        // Exactly one error for each pass, so a failure that is logged twice or not at all shows
        // up.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("WriteToFile Exception ex=")));
    }
    files::SetFaultHook({});
    EXPECT_TRUE(FileUtil::WriteToFile("new", path));
    // The line end comes from WriteToFile: "old", written by the fixture, was read back without
    // one.
    EXPECT_EQ(FileUtil::LoadFile(path), "new\n");
    EXPECT_FALSE(files::IsFile(path + ".temp"));
}

TEST_F(FileUtilTest, SafeWritesOfOneFileFromSeveralThreadsTakeTurns) {
    const std::string path = dataFolder / "picture.png";
    const auto write = [&](int writer) {
        // Each writer fills the file with its own letter, writer 0 with 'a', writer 1 with 'b'.
        files::WriteByRename(path, std::string(64 * 1024, static_cast<char>('a' + writer)));
    };
    EXPECT_EQ(test::FailuresOnThreads(4, 50, write), 0);
    const std::string written = *files::Read(path);
    // Which writer comes last is left open. A file mixed from two writers, or cut short, differs
    // from 64 KiB of its own first letter.
    EXPECT_EQ(written, std::string(64 * 1024, written.front()));
    EXPECT_FALSE(files::IsFile(path + ".temp"));
}

TEST_F(FileUtilTest, AFullDiskIsToldFromOtherFailures) {
    // "no failure" keeps a write that didn't throw apart from a failure whose message is empty.
    const auto messageFor = [](const char* path) {
        try {
            files::Write(path, "x");
        } catch (const std::exception& failure) {
            return FileUtil::CheckDiskFullException(failure);
        }
        return "no failure"s;
    };
    // On Linux each write to /dev/full fails for lack of space, while /dev/full/x cannot be
    // opened, because its parent is no folder.
    EXPECT_EQ(messageFor("/dev/full"), "存储空间不足，请先释放存储空间！");
    EXPECT_EQ(messageFor("/dev/full/x"), "");
}

TEST_F(FileUtilTest, ExtractionCreatesFoldersAndReplacesFiles) {
    // Longer than its replacement on purpose: written over without truncation, it would read
    // "newonger old text".
    dataFolder.Write("out/old.txt", "a longer old text");
    // The names must be normalised before use: "./" is the target itself, "a//b" is a/b, and
    // "a/../old.txt" never leaves the target.
    const std::string zip = MakeZip({{"./"}, {"empty/"}, {"a//b/汉字.txt", "deep"}, {"a/../old.txt", "new"}});
    FileUtil::Upzip(dataFolder.Write("p.zip", zip), dataFolder / "out/");
    EXPECT_TRUE(files::IsFolder(dataFolder / "out/empty"));
    EXPECT_EQ(files::Read(dataFolder / "out/a/b/汉字.txt"), "deep");
    EXPECT_EQ(files::Read(dataFolder / "out/old.txt"), "new");
}

TEST_F(FileUtilTest, AHostileOrDamagedArchiveFailsAndWritesNothingOutside) {
    std::string flipped = MakeZip({{"a.txt", "content"}});
    // Turns "content" into "bontent" in the stored bytes, so that the entry no longer matches its
    // CRC-32.
    flipped[flipped.find("content")] ^= 1;
    const test::TempFolder around;
    // The fourth archive has no ".." in a file's name: it first creates a symbolic link to the
    // parent, then writes through it.
    for (const std::string& zip :
         {MakeZip({{"../x.txt", "x"}}), MakeZip({{"a/../../x.txt", "x"}}), MakeZip({{"../x/"}}),
          MakeZip({{"link", "..", S_IFLNK}, {"link/x.txt", "x"}}), flipped, "no archive"s}) {
        EXPECT_ANY_THROW(FileUtil::Upzip(dataFolder.Write("p.zip", zip), around / "out"));
        // What was unpacked inside the target before the failure may remain; once that is gone,
        // anything left in `around` was written outside.
        std::filesystem::remove_all(around / "out");
        EXPECT_TRUE(std::filesystem::is_empty(around.Path()));
    }
}

TEST_F(FileUtilTest, APackageWhoseEntriesClaimMoreThanIsFreeIsRefusedBeforeAnythingIsWritten) {
    constexpr uint32_t kMiB = 1 << 20, kGiB = 1 << 30;
    const std::string package =
        test::PackZip({{"dll/ZuvProject.dll", "x"}, {"resource_android/scene_1", std::string(kMiB, '\0')}});
    // Changes only the sizes that the archive states; the contents stay 1 byte and 1 MiB.
    const auto claiming = [&](uint32_t dll, uint32_t scene) {
        return test::ClaimSize(test::ClaimSize(package, "dll/ZuvProject.dll", dll), "resource_android/scene_1", scene);
    };
    // The second case adds up to 1200 MiB against 1024 free, so the sum has to be checked. The
    // third needs 1 MiB + 1 byte and would leave a single byte.
    const struct {
        std::string zip;
        uint64_t free;
    } cases[] = {
        {claiming(1, 3u * kGiB), kGiB},
        {claiming(600 * kMiB, 600 * kMiB), kGiB},  // Each fits by itself.
        {package, kMiB + 2},                       // It fits, but leaves nothing spare.
    };
    for (const auto& [zip, free] : cases) {
        files::SetFreeSpaceHook([free](const std::string&) { return free; });
        try {
            FileUtil::Upzip(dataFolder.Write("p.zip", zip), dataFolder / "out");
            ADD_FAILURE() << "unpacked with " << free << " bytes free";
        } catch (const std::exception& failure) {
            EXPECT_EQ(FileUtil::CheckDiskFullException(failure), FileUtil::kDiskFullMessage) << failure.what();
        }
        // The check comes before even the target folder is created.
        EXPECT_FALSE(std::filesystem::exists(dataFolder / "out")) << free;
    }
    // The same honest package unpacks once there is room, so the refusals above are due to space
    // alone.
    files::SetFreeSpaceHook([](const std::string&) { return uint64_t{kGiB}; });
    FileUtil::Upzip(dataFolder.Write("p.zip", package), dataFolder / "out");
    EXPECT_EQ(files::Size(dataFolder / "out/resource_android/scene_1"), kMiB);
}

TEST_F(FileUtilTest, AnEntryThatHoldsMoreThanItsHeaderClaimsIsStoppedBeforeTheExcessIsWritten) {
    const std::string liar = dataFolder.Write(
        "p.zip", test::ClaimSize(test::PackZip({{"dll/ZuvProject.dll", "x"}, {"zeros", std::string(4 << 20, '\0')}}),
                                 "zeros", 1000));
    try {
        FileUtil::Upzip(liar, dataFolder / "out");
        ADD_FAILURE() << "unpacked";
    } catch (const std::exception& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("\"zeros\" in " + liar + " holds more than the 1000 bytes"));
    }
    // A part up to the claimed size may have been written before the excess was noticed; no file
    // at all is fine too.
    EXPECT_LE(files::Size(dataFolder / "out/zeros").value_or(0), 1000);
    // A bundle is read by the same reader.
    EXPECT_ANY_THROW(Bundle(liar, {}).Read("zeros"));
}

TEST_F(FileUtilTest, APackageMatchesOnlyTheExactETagInItsName) {
    // The ETags were worked out with another implementation of SHA-1 and Base64.
    const std::pair<size_t, std::string> cases[] = {{0, "Fto5o-5ea0sNMlW_75VgGJCv2AcJ"},
                                                    {QETag::kBlockSize, "Fkk5OW5-chpF3A0VKM4zZIOjd06h"},
                                                    {QETag::kBlockSize + 1, "lpjo84MHk_xWLfYFddxpcNLmxdDB"}};
    for (const auto& [size, etag] : cases) {
        EXPECT_TRUE(FileUtil::CheckZipMd5(dataFolder.Write(etag + ".zip", std::string(size, 'x')))) << size;
        EXPECT_FALSE(FileUtil::CheckZipMd5(dataFolder.Write(etag + ".zip", std::string(size, 'x') + "y"))) << size;
    }
    // Blocks that differ, and more of them than there are threads to hash them, so that their order shows.
    std::string blocks;
    // Nine full blocks, 'a' to 'i', and a tenth of five bytes.
    for (char fill = 'a'; fill < 'j'; ++fill) blocks += std::string(QETag::kBlockSize, fill);
    EXPECT_TRUE(FileUtil::CheckZipMd5(dataFolder.Write("lrVtcy-snKe0uGMlXRxhfIeqjvjv.zip", blocks + "tail!")));
    // The content and the ETag agree here, as in the first case; only the missing ".zip" makes it
    // fail.
    EXPECT_FALSE(FileUtil::CheckZipMd5(dataFolder.Write(cases[0].second, "")));
    EXPECT_FALSE(FileUtil::CheckZipMd5(dataFolder / ".zip"));
    EXPECT_EQ(FileUtil::GetMD5Hash(dataFolder.Write("abc", "abc")), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace pomari::packages
