/*
 * Runs HTTP requests on one background thread through a single libcurl multi handle. `Send` wraps
 * a request in an `Exchange`, queues it under a mutex and wakes the thread, whose loop moves it to
 * `open`, drives it and drops it once it is finished or its pipe is abandoned. What comes back
 * goes into the `HttpPipe` in a fixed order: the head, the data, the end. A full pipe pauses its
 * transfer, and `Wake` makes the loop look at it again.
 */
#include "engine/net/network_thread.h"

#include <curl/curl.h>

#include <list>
#include <thread>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/net/url.h"

namespace pomari::network_thread {
namespace {

constexpr long kMaxRedirects = 10;
constexpr long kConnectTimeoutSeconds = 30;
constexpr long kReceiveBufferSize = 200 * 1024;
constexpr int kIdleMilliseconds = 1000;

/// One request in the hands of libcurl.
class Exchange {
public:
    // The handle keeps a pointer to this object and to the body, so an exchange must stay at its
    // address for as long as the handle lives.
    Exchange(HttpRequest wanted, std::shared_ptr<HttpPipe> pipe) : request(std::move(wanted)), pipe(std::move(pipe)) {
        for (const auto& [name, value] : request.headers) AddHeader(Format("{}: {}", name, value));
        AddHeader("Expect:");  // Without this, a long body waits for the server's permission.

        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began on https is never redirected to plain http, while one that began on
        // http may move up.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url::IsHttps(request.url) ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a name look-up.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::OnData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (url::IsLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (request.body) {
            // The explicit size lets the body hold zero bytes. libcurl does not copy the body,
            // which is why `request` is a member.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
        }
    }

    // libcurl reads the header list through the handle without a copy, so the handle goes first.
    // It must have left the multi handle by then.
    ~Exchange() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    CURL* Easy() const { return easy; }
    bool IsOver() const { return finished || pipe->IsAbandoned(); }

    void ResumeIfThereIsRoom() {
        if (!paused || pipe->IsFull()) return;
        // Cleared before the call, because libcurl may deliver the withheld bytes from within it.
        // `OnData` can then pause again, and clearing the flag afterwards would lose that pause.
        paused = false;
        if (const CURLcode result = curl_easy_pause(easy, CURLPAUSE_CONT); result != CURLE_OK) Finish(result);
    }

    void Finish(CURLcode result) {
        if (std::exchange(finished, true)) return;
        // A response without a body never reaches `OnData`, so its head is put here.
        PutHeadOnce();
        // The library's fixed texts never hold the address, which may carry a token.
        pipe->PutEnd(result == CURLE_OK ? "" : curl_easy_strerror(result));
    }

private:
    static size_t OnData(char* bytes, size_t, size_t count, void* self) noexcept {
        auto& exchange = *static_cast<Exchange*>(self);
        exchange.PutHeadOnce();
        exchange.paused = exchange.pipe->IsFull();
        // libcurl keeps these bytes and delivers them again after the pause, so nothing is lost by
        // not taking them.
        if (exchange.paused) return CURL_WRITEFUNC_PAUSE;
        exchange.pipe->PutData({bytes, count});
        return count;
    }

    void AddHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

    void PutHeadOnce() {
        if (std::exchange(headWasPut, true)) return;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Still zero when no response came, as after a failed connection: the pipe then gets an
        // end without a head.
        if (status == 0) return;

        HttpResponse head{.status = static_cast<int>(status)};
        curl_off_t length = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length >= 0) head.contentLength = length;
        // The -1 picks the last request of a redirect chain, so headers of the earlier responses
        // stay out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            head.headers.emplace_back(header->name, Trim(header->value));
        }
        pipe->PutHead(std::move(head));
    }

    HttpRequest request;
    std::shared_ptr<HttpPipe> pipe;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    bool headWasPut = false;
    bool paused = false;
    bool finished = false;
};

// The mutex guards `incoming` alone. `open` belongs to the thread, and the destructor touches it
// only after the join.
class Loop {
public:
    Loop() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        thread = std::thread([this] { Run(); });
    }

    ~Loop() {
        // Set before the wake-up, so that the woken thread sees it. The exchanges leave the multi
        // handle before it is cleaned up, and are destroyed after that as members.
        stopping = true;
        Wake();
        thread.join();
        for (const Exchange& exchange : open) curl_multi_remove_handle(multi, exchange.Easy());
        curl_multi_cleanup(multi);
    }

    void Add(HttpRequest request, std::shared_ptr<HttpPipe> pipe) {
        const std::lock_guard lock(mutex);
        incoming.emplace_back(std::move(request), std::move(pipe));
        Wake();
    }

    void Wake() const { curl_multi_wakeup(multi); }

private:
    void Run() {
        while (!stopping) {
            TakeIncoming();
            for (Exchange& exchange : open) exchange.ResumeIfThereIsRoom();
            int running = 0;
            curl_multi_perform(multi, &running);
            CloseWhatIsOver();
            // A wake-up that arrives while the loop is still working makes this return at once, so
            // it is not missed.
            curl_multi_poll(multi, nullptr, 0, kIdleMilliseconds, nullptr);
        }
    }

    void TakeIncoming() {
        const std::lock_guard lock(mutex);
        for (const Exchange& exchange : incoming) curl_multi_add_handle(multi, exchange.Easy());
        // Splicing moves the list nodes and not the exchanges, so the pointers that libcurl holds
        // stay valid.
        open.splice(open.end(), incoming);
    }

    void CloseWhatIsOver() {
        for (int left = 0; const CURLMsg* message = curl_multi_info_read(multi, &left);) {
            for (Exchange& exchange : open) {
                if (exchange.Easy() == message->easy_handle) exchange.Finish(message->data.result);
            }
        }
        // Runs after all messages are read, because removing a handle invalidates its message. The
        // removal has to precede the destructor, which frees the handle.
        open.remove_if([this](const Exchange& exchange) {
            if (!exchange.IsOver()) return false;
            curl_multi_remove_handle(multi, exchange.Easy());
            return true;
        });
    }

    CURLM* multi = nullptr;
    std::mutex mutex;
    std::list<Exchange> incoming;
    std::list<Exchange> open;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

// A plain pointer, because a transfer that a static service holds may end after this file's statics have.
Loop* loop = nullptr;

}  // namespace

void Send(HttpRequest request, std::shared_ptr<HttpPipe> pipe) {
    if (!url::IsWeb(request.url)) return pipe->PutEnd("Not an http or https address");
    if (!loop) loop = new Loop;
    loop->Add(std::move(request), std::move(pipe));
}

void Wake() {
    if (loop) loop->Wake();
}

// The pointer is null before the destructor runs, so a later `Wake` does nothing.
void Stop() { delete std::exchange(loop, nullptr); }

}  // namespace pomari::network_thread
