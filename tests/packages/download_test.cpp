/*
 * Puts the downloader up against a server and a disk that misbehave in scripted ways, and checks
 * what ends up in the target file and in the temporary file beside it. A transfer collects its
 * bytes in the ".temp" file, which a later attempt continues. The target appears once the download
 * is complete, and Verify then judges its content. The tests therefore prepare the temporary file,
 * script the server or the disk, run Download, and try again under good conditions. The queue's
 * limit of five transfers is tested with a server that never finishes.
 */
#include <algorithm>
#include <random>

#include "packages/downloader.h"
#include "packages/file_util.h"
#include "packages/path_helper.h"
#include "support/package_test.h"

namespace pomari::packages {
namespace {

using test::ScriptedServer;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Request = const ScriptedServer::Request&;
using Connection = const ScriptedServer::Connection&;

constexpr const char* kNetworkError = "网络异常，请重试!";
constexpr const char* kDiskFullMessage = FileUtil::kDiskFullMessage;

class DownloadTest : public test::PackageTest {
protected:
    DownloadTest() { Offer(LevelZip(std::string(20'000, 'x'))); }

    std::string Target() const { return PathHelper::GetDownloadSavePath(url); }

    Downloader& downloader = Downloader::getInstance();
};

TEST_F(DownloadTest, WhateverTheServerDoesEndsInTheRightBytesOrAMessageAndARetryMendsIt) {
    const std::string start = package.substr(0, 1000);
    // Answers with a partial reply that starts at byte 0, although the client asked to go on from
    // byte 1000. Appending it to the 1000 bytes on disk would give a broken file.
    const auto fromZero = [&](Request, Connection to) {
        to.Reply(206, package, {{"Content-Range", Format("bytes 0-{}/{}", package.size() - 1, package.size())}});
    };
    // An empty outcome means that download and verification both succeed. The other outcomes are
    // the network message or "damaged", which comes from Verify when the first byte, a P in a zip,
    // was exchanged for a Q.
    const struct {
        const char* name;
        std::string onDisk;
        ScriptedServer::Script server;
        std::string outcome;
    } cases[] = {
        {"resumed", start, [&](Request request, Connection to) { ServeRange(request, to); }, ""},
        {"cut", start, [&](Request request, Connection to) { ServeRange(request, to, 5000); }, kNetworkError},
        {"range ignored", start, ScriptedServer::Replying(200, package), ""},
        {"416", package + "more", [&](Request request, Connection to) { ServeRange(request, to); }, ""},
        {"always 416", start, ScriptedServer::Replying(416, "no"), kNetworkError},
        {"wrong offset", start, fromZero, ""},
        {"404", start, ScriptedServer::Replying(404, "<html>gone</html>"), kNetworkError},
        {"500", start, ScriptedServer::Replying(500, "<html>broken</html>"), kNetworkError},
        {"chunked", "",
         [&](Request, Connection to) {
             // A chunked reply carries no total length. The size of the chunk is written in
             // hexadecimal, and the chunk of size 0 marks the end.
             to.SendHead(200, {{"Transfer-Encoding", "chunked"}});
             to.Send(Format("{:x}\r\n{}\r\n0\r\n\r\n", package.size(), package));
         },
         ""},
        {"redirect", start,
         [&](Request request, Connection to) {
             // The range is served from the second request, so the client must send its Range
             // header again after the redirect.
             request.Path() == "/moved" ? ServeRange(request, to)
                                        : to.Reply(302, "see there", {{"Location", "/moved"}});
         },
         ""},
        {"flipped byte", "", ScriptedServer::Replying(200, "Q" + package.substr(1)), "damaged"},
    };
    const auto record = List();
    // Returns the first thing that went wrong. Verification runs just when the download had no
    // message.
    const auto fetch = [&] {
        const std::string failure = Download(record);
        return failure.empty() ? Verify(record) : failure;
    };
    for (const auto& [name, onDisk, server, outcome] : cases) {
        SCOPED_TRACE(name);
        // Each case starts from the same state: waiting, without a target, and with the given
        // bytes in the temporary file. The record is shared, so without the reset it would carry
        // over the status of the case before.
        record->DownloadStatus = DownloadStatus::WaitDownload;
        files::Remove(Target());
        files::Write(Target() + ".temp", onDisk);
        scripted.Answer(server);
        EXPECT_EQ(fetch(), outcome);
        // A failing network is no fault of the package, so only the damaged one is logged as an error.
        EXPECT_EQ(TakeErrors().size(), outcome == "damaged" ? 1u : 0u);
        if (!outcome.empty()) {
            EXPECT_FALSE(files::IsFile(Target()));
            // What a failure leaves behind must be a true beginning of the package, or nothing,
            // since the retry builds on it. An error page appended to the file would break this.
            EXPECT_TRUE(package.starts_with(files::Read(Target() + ".temp").value_or("")));
            Offer(package);
            EXPECT_EQ(fetch(), "");
        }
        // The whole content is compared, so a doubled or missing piece would show even if the size
        // were right.
        EXPECT_TRUE(files::Read(Target()) == package);
        EXPECT_FALSE(files::IsFile(Target() + ".temp"));
    }
}

TEST_F(DownloadTest, ATransferThatIsCutAgainAndAgainGetsThereAndCountsWhatIsOnDisk) {
    // Each request yields a quarter of the package and one byte more. With 400 bytes that is 101
    // per request: 303 are there after three cuts, and the fourth request brings the last 97.
    scripted.Answer([&](Request request, Connection to) { ServeRange(request, to, package.size() / 4 + 1); });
    std::vector<float> progress;
    downloader.ProgressCallback = {&owner, [&](const std::string&, float value) { progress.push_back(value); }};
    const auto record = List();
    for (int cut = 0; cut < 3; ++cut) EXPECT_EQ(Download(record), kNetworkError);
    EXPECT_NEAR(progress.back(), 0.75, 0.01);

    EXPECT_EQ(Download(record), "");
    EXPECT_EQ(Verify(record), "");
    // The values of all four attempts are in one list. It stays sorted only if a resumed transfer
    // counts the bytes already on disk instead of starting from 0.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
}

TEST_F(DownloadTest, FiveRunAtOnceAndAStopReachesItsTransferAfterTheCatalogueHasChanged) {
    // No transfer ever ends by itself, so the set of running ones changes just through the calls
    // below.
    scripted.Answer([](Request, Connection to) { to.Stall(); });
    std::vector<Downloader::Record> records;
    for (int id = 0; id < 8; ++id) {
        // The address of record 0 ends in "..", and this record is the one reported as failed. Its
        // place goes to the next, so the five that run are 1 to 5.
        url = id == 0 ? "http://127.0.0.1/.." : scripted.Url(Format("packages/{}.zip", id));
        downloader.Add(records.emplace_back(List("1.0", id)));
    }
    std::vector<std::string> failed;
    downloader.ErrorCallback = {&owner, [&](const std::string& id, const std::string&) { failed.push_back(id); }};
    // Lists the ids that are downloading, in the order of the records, so "12345" means that 0, 6
    // and 7 are not.
    const auto running = [&] {
        std::string ids;
        for (const auto& record : records)
            ids += record->DownloadStatus == DownloadStatus::Downloading ? std::to_string(record->GameId) : "";
        return ids;
    };
    downloader.StartDownload();
    EXPECT_EQ(running(), "12345");
    // Record 7 is still waiting, so stopping it frees no place. It also leaves the queue, and
    // therefore does not turn up later.
    downloader.Stop(records[7]);
    EXPECT_EQ(running(), "12345");

    // The record gets a new address while its transfer runs under the old one. Stop must still end
    // that transfer, which the start of record 6 in its place shows.
    const std::string first = std::exchange(records[1]->LevelFile, scripted.Url("packages/new.zip"));
    downloader.Stop(records[1]);
    EXPECT_EQ(running(), "23456");
    records[1]->LevelFile = first;
    // Record 1 waits again with its first address. It gets the place that record 2 gives up, since
    // 7 was stopped and no other is waiting.
    downloader.Add(records[1]);
    downloader.Stop(records[2]);
    EXPECT_EQ(running(), "13456");
    EXPECT_THAT(failed, testing::ElementsAre("0"));
    // The stalled transfers fail when the server goes, which is after `failed` has.
    downloader.ErrorCallback = nullptr;
}

TEST_F(DownloadTest, AFullDiskIsAnErrorAndNeverACompletion) {
    const auto record = List();
    for (const auto failing :
         {files::Operation::Open, files::Operation::Write, files::Operation::Close, files::Operation::Rename}) {
        // The hook fails one kind of operation on the temporary file with "no space left" and lets
        // the rest through. It refers to the loop variable, so it is removed after the loop.
        files::SetFaultHook([&](files::Operation operation, const std::string& path) {
            return operation == failing && path.ends_with(".zip.temp") ? ENOSPC : 0;
        });
        EXPECT_EQ(Download(record), kDiskFullMessage);
        // The record is waiting again and not marked as downloaded, so it can be tried once more,
        // as the next round does.
        EXPECT_EQ(record->DownloadStatus, DownloadStatus::WaitDownload);
        if (failing != files::Operation::Open) EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(PathHelper::Tail(url))));
    }
    files::SetFaultHook({});
}

TEST_F(DownloadTest, ADownloadLeavesTheSpareFreeAndResumesOnceThereIsRoom) {
    // A package of pictures, which do not compress.
    std::string noise(300'000, '\0');
    // The fixed seed gives the same bytes in each run.
    std::ranges::generate(noise, [random = std::mt19937(7)]() mutable { return static_cast<char>(random()); });
    Offer(LevelZip(noise));
    const std::string start = package.substr(0, 1000);
    const auto chunked = [&](Request, Connection to) {
        to.SendHead(200, {{"Transfer-Encoding", "chunked"}});
        // Sends the package in pieces of 16'384 bytes, the last one shorter, without announcing a
        // total. The client can then find out that the disk is full only while it writes.
        for (size_t at = 0; at < package.size(); at += 16'384) {
            const std::string_view piece = std::string_view(package).substr(at, 16'384);
            to.Send(Format("{:x}\r\n{}\r\n", piece.size(), piece));
        }
        to.Send("0\r\n\r\n");
    };
    const struct {
        const char* name;
        ScriptedServer::Script server;
        // Bytes that are free beyond the spare while the temporary file is empty.
        int64_t room;
        /// What the temporary file holds afterwards.
        int64_t kept;
    } cases[] = {
        // Refused before a byte is written, since the server says how much is to come.
        {"with a length", [&](Request request, Connection to) { ServeRange(request, to); }, 600'000, 1000},
        // Written up to where the spare begins.
        {"without a length", chunked, 600'000, 600'000},
    };
    const auto record = List();
    for (const auto& [name, server, room, kept] : cases) {
        SCOPED_TRACE(name);
        record->DownloadStatus = DownloadStatus::WaitDownload;
        files::Remove(Target());
        files::Write(Target() + ".temp", start);
        // The disk as it fills: what the transfer writes is gone from what is free.
        files::SetFreeSpaceHook([&, room](const std::string&) {
            // With the 1000 bytes already there, 599'000 are left above the spare. At a file size
            // of 600'000 exactly the spare remains, which is where writing has to stop.
            return FileUtil::kSpareSpace + room - files::Size(Target() + ".temp").value_or(0);
        });
        scripted.Answer(server);
        EXPECT_EQ(Download(record), kDiskFullMessage);
        EXPECT_EQ(record->DownloadStatus, DownloadStatus::WaitDownload);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(PathHelper::Tail(url)), HasSubstr("level 7"),
                                                    HasSubstr("kept spare"))));
        // The refused transfer still has its first 1000 bytes, and the other one has filled the
        // room to the last byte.
        EXPECT_EQ(files::Size(Target() + ".temp"), kept);
        // A missing file is read as "x", with which no zip begins, so here the temporary file has
        // to exist.
        EXPECT_TRUE(package.starts_with(files::Read(Target() + ".temp").value_or("x")));

        // With the hook gone there is room again. The same record then completes from what was
        // kept.
        files::SetFreeSpaceHook({});
        Offer(package);
        EXPECT_EQ(Download(record), "");
        EXPECT_EQ(Verify(record), "");
    }
}

}  // namespace
}  // namespace pomari::packages
