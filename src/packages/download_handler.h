#pragma once

#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/net/http_transfer.h"
#include "engine/storage/files.h"

namespace pomari::packages {

/// One transfer. It writes into the target's path + ".temp", resumes from what is there, and renames the file when it
/// is whole. It ends with an error or with completion, never both. Every event begins with the module and the item id.
class _DownloadHandler : public Object {
public:
    template <class... Args>
    using Listener = Callback<void(const std::string&, int, Args...)>;
    using Text = const std::string&;

    /// Starts the transfer; throws when the temporary file cannot be opened. `onEnd` runs before the last event.
    _DownloadHandler(std::string url, std::string path, Action onEnd);

    void RegisteReceiveTotalLengthBack(Listener<int64_t> listener) { _eventTotalLength.Add(std::move(listener)); }
    /// The progress goes from 0 to 1, and stays 0 without a content length.
    void RegisteProgressBack(Listener<float> listener) { _eventProgress.Add(std::move(listener)); }
    /// With the bytes on disk and the total.
    void RegisteProgressLength(Listener<float, int64_t, int64_t> listener) {
        _eventProgressLength.Add(std::move(listener));
    }
    /// With the file's path.
    void RegisteCompleteBack(Listener<Text> listener) { _eventComplete.Add(std::move(listener)); }
    /// With a message for the user.
    void RegisteErrorBack(Listener<Text> listener) { _eventError.Add(std::move(listener)); }
    /// The same three with `Identify` after the item id.
    void RegisteProgressIdentify(Listener<Text, float, int64_t, int64_t> listener) {
        _eventProgressIdentify.Add(std::move(listener));
    }
    void RegisteCompleteIdentify(Listener<Text, Text> listener) { _eventCompleteIdentify.Add(std::move(listener)); }
    void RegisteErrorIdentify(Listener<Text, Text> listener) { _eventErrorIdentify.Add(std::move(listener)); }

    /// Gives the transfer up without an event. The temporary file stays for the next start.
    void Close();

    /// The bytes that the reply said were still to come.
    int64_t ContentLength() const { return _contentLength.value_or(0); }
    int64_t DownedLength() const { return _downedLength; }
    std::string FileName() const;
    std::string FileNameTemp() const { return FileName() + ".temp"; }
    std::string DirectoryPath() const { return savePath.substr(0, savePath.rfind('/')); }

    std::string ModuleName;
    int ItemId = 0;
    std::string Identify;

private:
    template <class... Args>
    using ItemEvent = Event<const std::string&, int, Args...>;

    std::string TempPath() const { return savePath + ".temp"; }
    void OpenFile(files::Writer::Mode mode);
    void Request();
    bool ReceiveResponse(const HttpResponse& response);
    void ReceiveContentLength(std::optional<int64_t> contentLength);
    bool ReceiveData(std::string_view data);
    void CompleteContent(const HttpResponse& response);
    Routine CheckSpeed();

    /// Runs work on the file; a failure ends the transfer, and gives false.
    template <class Work>
    bool OnDisk(const Work& work);
    void Fail(const std::string& message);

    std::string url;
    std::string savePath;
    Action onEnd;
    std::optional<files::Writer> fs;
    std::optional<HttpTransfer> transfer;
    std::optional<int64_t> _contentLength;
    int64_t beginLength = 0;
    int64_t _downedLength = 0;
    bool hasStartedOver = false;
    RoutineHandle checkSpeed;

    ItemEvent<int64_t> _eventTotalLength;
    ItemEvent<float> _eventProgress;
    ItemEvent<float, int64_t, int64_t> _eventProgressLength;
    ItemEvent<Text, float, int64_t, int64_t> _eventProgressIdentify;
    ItemEvent<Text> _eventComplete;
    ItemEvent<Text, Text> _eventCompleteIdentify;
    ItemEvent<Text> _eventError;
    ItemEvent<Text, Text> _eventErrorIdentify;
};

}  // namespace pomari::packages
