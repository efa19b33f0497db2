/*
 * Puts a package on a scripted server and drives it through the catalogue, download, check and
 * unpacking. A test first calls Offer, which sets `package` and `url`, then List, which turns that
 * url into a record, and then hands the record to Download, Verify or Prepare. Those three step
 * the engine until the work has ended and turn its result into a text.
 */
#include "support/package_test.h"

#include "packages/downloader.h"
#include "packages/level_queue.h"
#include "packages/q_etag.h"
#include "shell/game_manager.h"
#include "support/zip_builder.h"

namespace pomari::test {

using namespace packages;

PackageTest::PackageTest() {
    shell::GameManager::EnsureExists();
    Step();
    Settle();
}

// The server's threads read what is on offer, and the socket alone orders that before the end of the test.
PackageTest::~PackageTest() { scripted.Stop(); }

void PackageTest::Offer(std::string bytes) {
    // A test's own script may still be reading the package, if it is offered again unchanged.
    if (bytes != package) package = std::move(bytes);
    // The name carries the hash of the bytes on offer, so it is built after `package` has its new
    // value.
    url = scripted.Url("packages/" + QETag::CalcHash(content.Write("package", package)) + ".zip");
    // A connection that is still under way keeps serving the package that it began with.
    scripted.Answer([offered = std::make_shared<const std::string>(package)](
                        const auto& request, const auto& connection) { ServeRange(*offered, request, connection); });
}

void PackageTest::ServeRange(const ScriptedServer::Request& request, const ScriptedServer::Connection& connection,
                             size_t limit) const {
    ServeRange(package, request, connection, limit);
}

void PackageTest::ServeRange(std::string_view bytes, const ScriptedServer::Request& request,
                             const ScriptedServer::Connection& connection, size_t limit) {
    const std::string range = request.Header("Range");
    if (range.empty()) return connection.Reply(404, "");
    // Only the start of the range counts. For 1000 bytes, "bytes=100-199" is answered with
    // everything from 100 to 999.
    const size_t from = std::stoul(range.substr(range.find('=') + 1));
    if (from >= bytes.size()) return connection.Reply(416, "<html>out of range</html>");
    // The head promises the whole rest even if `limit` cuts the body. From 100 of 1000 bytes with
    // a limit of 50, it announces 900 and sends 50, which the client sees as a broken transfer.
    connection.SendHead(206, {{"Content-Range", Format("bytes {}-{}/{}", from, bytes.size() - 1, bytes.size())},
                              {"Content-Length", std::to_string(bytes.size() - from)}});
    connection.Send(bytes.substr(from, limit));
}

std::string PackageTest::LevelZip(const std::string& text) {
    return MakeZip(
        {{"resource_android/scene_1", text}, {"resource_android/levelresources", text}, {"dll/ZuvProject.dll", text}});
}

LevelResService::Record PackageTest::List(const std::string& version, int gameId) {
    LevelResInfo info;
    info.GameId = gameId;
    info.Version = version;
    info.LevelFile = url;
    LevelResService::getInstance().UpdateList({info});
    return LevelResService::getInstance().GetResInfo(gameId);
}

std::string PackageTest::Download(const LevelResService::Record& record) {
    std::vector<std::string> outcomes;
    Object listener;
    Downloader& downloader = Downloader::getInstance();
    downloader.CompleteCallback = {listener, [&](const std::string&) { outcomes.emplace_back(); }};
    downloader.ErrorCallback = {listener,
                                [&](const std::string&, const std::string& message) { outcomes.push_back(message); }};
    downloader.Add(record);
    downloader.StartDownload();
    EXPECT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
    // Two more steps give a second, unwanted callback the chance to show up in the count.
    Step(2);
    EXPECT_EQ(outcomes.size(), 1);
    return outcomes.at(0);
}

std::string PackageTest::Verify(const LevelResService::Record& record) {
    // The record is passed as a parameter because a coroutine copies its parameters into its
    // frame. A capture would stay in the temporary lambda, which may be gone when the routine
    // resumes.
    Run([](LevelResService::Record checked) -> Routine {
        co_await LevelResService::getInstance().Verify(checked);
    }(record));
    return record->DownloadStatus == DownloadStatus::DownloadComplete ? "" : "damaged";
}

std::string PackageTest::Prepare(const LevelResService::Record& record) {
    std::string outcome;
    LevelQueue queue;
    queue.OnQueueQuit.Add({queue, [&](const loading::MsgEventArgs& result) { outcome = result.Msg; }});
    // The order matters: the existence check for scene_1 looks for what the unzipping before it
    // produces.
    queue.AddItem(std::make_shared<UnZipResQueueItem>(record, false));
    queue.AddItem(std::make_shared<FileExistQueueItem>(record, false, "scene_1"));
    queue.Start();
    EXPECT_TRUE(StepUntil([&] { return !queue.IsRuning; }));
    return outcome;
}

}  // namespace pomari::test
