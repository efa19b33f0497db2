/*
 * Downloads a URL into a temporary file, resuming from the bytes already there, and renames it to
 * savePath when it is whole. The constructor opens the file, requests the rest and starts the
 * speed check; the response then decides between appending, replacing the file and asking once
 * more, after which the pieces are written and reported. Disk work runs through OnDisk, which
 * turns its errors into Fail. A stall is only broadcast, and a listener has to restart the
 * transfer.
 */
#include "packages/download_handler.h"

#include <algorithm>

#include "engine/core/calendar.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "loading/messenger.h"
#include "loading/msg_const.h"
#include "packages/file_util.h"
#include "packages/package_files.h"
#include "packages/path_helper.h"

namespace pomari::packages {
namespace {

using Mode = files::Writer::Mode;

constexpr const char* kNetworkMessage = "网络异常，请重试!";
// Fewer than kStallBytes in this time is a stall: 99 bytes are, 100 are not.
constexpr float kStallSeconds = 3;
constexpr int64_t kStallBytes = 100;

constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;

}  // namespace

_DownloadHandler::_DownloadHandler(std::string url, std::string path, Action onEnd)
    : url(std::move(url)), savePath(std::move(path)), onEnd(std::move(onEnd)) {
    std::ranges::replace(savePath, '\\', '/');
    if (savePath.empty()) throw Error("The download has no usable file name");
    // Comes before Request, which takes the start of its range from the size read here.
    OpenFile(Mode::Append);
    Request();
    checkSpeed = routines::Start(*this, CheckSpeed());
}

void _DownloadHandler::Close() {
    if (checkSpeed.IsRunning()) log::Info("Stop checkSpeed");
    checkSpeed.Stop();
    // Dropped before the file, so no piece arrives with nowhere to go. The temporary file stays on
    // disk for a later resume.
    transfer.reset();
    fs.reset();
}

std::string _DownloadHandler::FileName() const { return std::string(PathHelper::Tail(savePath)); }

void _DownloadHandler::OpenFile(Mode mode) {
    fs.emplace(TempPath(), mode);
    // Read after opening, so a replaced file counts from 0.
    beginLength = _downedLength = files::Size(TempPath()).value_or(0);
}

void _DownloadHandler::Request() {
    // With 500 bytes on disk this asks for "bytes=500-"; an empty file asks for everything. An
    // earlier transfer is replaced.
    transfer.emplace(HttpRequest{.url = url, .headers = {{"Range", Format("bytes={}-", _downedLength)}}},
                     HttpReceiver{{this, &_DownloadHandler::ReceiveResponse},
                                  {this, &_DownloadHandler::ReceiveData},
                                  {this, &_DownloadHandler::CompleteContent}});
}

// Runs file work and tells whether it succeeded. On false the caller must return at once: Fail has
// run onEnd, which closes this handler and its file.
template <class Work>
bool _DownloadHandler::OnDisk(const Work& work) {
    try {
        work();
        return true;
    } catch (const std::system_error& failure) {
        // Unlike a failing network, this is nothing that trying again soon would mend.
        log::Error("The package {} of {} cannot be downloaded: {}", FileName(),
                   package_files::OwnerOf(ModuleName, ItemId), failure.what());
        const std::string diskFull = FileUtil::CheckDiskFullException(failure);
        Fail(diskFull.empty() ? failure.what() : diskFull);
        return false;
    }
}

bool _DownloadHandler::ReceiveResponse(const HttpResponse& response) {
    // A partial answer must begin exactly where the file ends. With 500 bytes on disk the field
    // has to start with "bytes 500-"; the dash keeps "bytes 5000-" from matching.
    const bool continuesTheFile =
        response.status == kPartialContent &&
        FindField(response.headers, "Content-Range").starts_with(Format("bytes {}-", _downedLength));
    if (continuesTheFile || response.status == kOk) {
        // A full answer of 1000 bytes over a partial file of 400 needs 600 more. An unknown length
        // counts as 0, hence the clamp. Room is checked before the partial file is replaced, so a
        // full disk does not cost those bytes.
        const auto startFile = [&] {
            // A whole file in place of the partial one frees what the partial one holds.
            const int64_t needed = response.contentLength.value_or(0) - (continuesTheFile ? 0 : _downedLength);
            FileUtil::CheckRoom(std::max<int64_t>(needed, 0), DirectoryPath(), "the rest of " + FileName());
            if (!continuesTheFile) OpenFile(Mode::Replace);
        };
        if (!OnDisk(startFile)) return false;
        ReceiveContentLength(response.contentLength);
        return true;
    }
    // What is on disk does not fit the server's file.
    const bool isMismatch = response.status == kPartialContent || response.status == kRangeNotSatisfiable;
    // Allowed once for each handler, so a server that keeps answering this way cannot cause
    // endless requests. A partial file longer than the server's, say 900 bytes against 800, is
    // emptied and requested from 0.
    if (isMismatch && !std::exchange(hasStartedOver, true) && OnDisk([this] { OpenFile(Mode::Replace); })) Request();
    return false;
}

void _DownloadHandler::ReceiveContentLength(std::optional<int64_t> contentLength) {
    _contentLength = contentLength;
    if (contentLength) _eventTotalLength(ModuleName, ItemId, *contentLength);
}

bool _DownloadHandler::ReceiveData(std::string_view data) {
    // Looked at for every piece, since a server need not say the length, and other writers share the disk. What fits
    // is kept, for the resume.
    const auto write = [&] {
        const uint64_t room = FileUtil::RoomIn(DirectoryPath());
        // With room for 300 of 1000 bytes, 300 are written and counted before the throw, so
        // _downedLength still matches the file.
        const std::string_view fits = data.substr(0, std::min<uint64_t>(room, data.size()));
        fs->Write(fits);
        _downedLength += std::ssize(fits);
        if (fits.size() < data.size()) throw FileUtil::NoRoom(data.size(), room, "the next piece of " + FileName());
    };
    if (!OnDisk(write)) return false;
    // The response's length covers only what was still to come: 400 on disk and 600 to come make
    // 1000, so 700 bytes give 0.7. Without a known length the progress stays 0.
    const int64_t total = beginLength + ContentLength();
    const float progress = ContentLength() > 0 ? static_cast<float>(static_cast<double>(_downedLength) / total) : 0;
    _eventProgress(ModuleName, ItemId, progress);
    _eventProgressLength(ModuleName, ItemId, progress, _downedLength, total);
    _eventProgressIdentify(ModuleName, ItemId, Identify, progress, _downedLength, total);
    return true;
}

void _DownloadHandler::CompleteContent(const HttpResponse& response) {
    if (!response.Succeeded()) {
        log::Info("request.isNetworkError");
        return Fail(kNetworkMessage);
    }
    const auto finishFile = [this] {
        // Closed before the rename, so that the file at savePath is finished when listeners hear
        // of it.
        fs->Close();
        files::Rename(TempPath(), savePath);
    };
    if (!OnDisk(finishFile)) return;
    // Frees the URL before the events, so a listener may start it again. StopDownload keeps this
    // handler alive until the end of the frame, which lets the lines below still use its members.
    onEnd();
    _eventComplete(ModuleName, ItemId, savePath);
    _eventCompleteIdentify(ModuleName, ItemId, Identify, savePath);
}

void _DownloadHandler::Fail(const std::string& message) {
    onEnd();
    _eventError(ModuleName, ItemId, message);
    _eventErrorIdentify(ModuleName, ItemId, Identify, message);
}

Routine _DownloadHandler::CheckSpeed() {
    // Counts from 0, not from the resumed size: with 5000 bytes on disk the first check passes
    // even if nothing arrives, and the second finds the stall. The absolute value covers a file
    // that was started over and shrank.
    for (int64_t preDownedLength = 0;; preDownedLength = _downedLength) {
        co_await Seconds(kStallSeconds);
        if (std::abs(_downedLength - preDownedLength) < kStallBytes) break;
    }
    const LocalTime now = calendar::Now();
    log::Info("CheckSpeed 网速太慢 itemId={},time={:02}:{:02}:{:02}", ItemId, now.hour, now.minute, now.second);
    // The routine's last act, since a listener may close this handler in answer.
    loading::Messenger<std::string, int>::Broadcast(loading::MsgConst::ReloadDownload, ModuleName, ItemId);
}

}  // namespace pomari::packages
