/*
 * Runs HTTP requests concurrently on one thread through a curl multi handle. A request is queued
 * under a mutex and the thread woken; the thread moves it to the running list, drives it with the
 * others, and calls back when it ends. The running list is touched only by that thread until it
 * has been joined, so it needs no lock.
 */
#include "platform/net/http_client.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "platform/net/address.h"

namespace trellis::platform {
namespace {

constexpr int kIdleWaitMs = 60'000;
// A connection takes a fraction of this even on a poor mobile network; a host that never answers should
// not hold a player for the whole time a slow reply may take.
constexpr long kConnectMs = 4'000;

// Returning less than `count` makes curl abort with CURLE_WRITE_ERROR, which Transfer::Finish
// reports as a reply that is too long.
std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxMessageBytes) return 0;
    body.append(bytes, count);
    return count;
}

// One request with its curl handle. curl holds pointers to `request.body` and `reply.body`, so a
// Transfer must stay at one address from Prepare until its handle has left the multi handle. That
// is why it lives in a list and cannot be copied.
struct Transfer {
    Transfer(HttpRequest request, HttpClient::Callback done)
        : request(std::move(request)), done(std::move(done)) {}
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    CURL* Prepare() {
        headers = curl_slist_append(headers, "Content-Type: application/json");
        headers = curl_slist_append(headers, ("Authorization: " + request.authorization).c_str());
        easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // CURLOPT_POSTFIELDS does not copy the text, unlike the URL and method options.
        if (request.method != "GET") curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // A timeout of 3000 ms also limits connecting to 3000 ms; one of 10000 ms leaves
        // connecting 4000 ms.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         std::min(kConnectMs, static_cast<long>(request.timeout.count())));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply.body);
        // Signals belong to the whole process, so curl must not use them for timeouts on this
        // thread.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Direct, as the socket is.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // Otherwise giving up waits for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        return easy;
    }

    void Finish(CURLcode result) {
        // Stays 0 when no response arrived. A reply that broke off midway can have both a status
        // and a failure.
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        if (result == CURLE_WRITE_ERROR)
            reply.failure = "The reply is too long";
        else if (result != CURLE_OK)
            reply.failure = curl_easy_strerror(result);
        long osError = 0;
        curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osError);
        reply.refused = result == CURLE_COULDNT_CONNECT && osError == ECONNREFUSED;
        // Runs on the worker thread, so a slow callback holds up every other transfer. The reply
        // is destroyed soon after it returns.
        done(reply);
    }

    HttpRequest request;
    HttpClient::Callback done;
    HttpReply reply;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
};

}  // namespace

class HttpClient::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, because Work uses `multi_` at once.
        thread_ = std::thread([this] { Work(); });
    }

    ~Worker() {
        // The flag is set before the wake-up, so that the loop sees it when the poll returns.
        stopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        // Handles have to leave the multi handle before the Transfers clean them up. Requests
        // still queued have null handles, which curl's cleanup functions ignore.
        for (const Transfer& transfer : running_) curl_multi_remove_handle(multi_, transfer.easy);
        running_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Add(HttpRequest request, Callback done) {
        const std::lock_guard lock(mutex_);
        queued_.emplace_back(std::move(request), std::move(done));
        // A wake-up that comes before the poll makes the next poll return at once, so a request
        // added just after StartQueued does not wait out kIdleWaitMs.
        curl_multi_wakeup(multi_);
    }

private:
    void Work() {
        while (!stopping_) {
            StartQueued();
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* ended = curl_multi_info_read(multi_, &count)) {
                // The handle and result are passed by value, since removing the handle invalidates
                // the message that `ended` points to.
                Finish(ended->easy_handle, ended->data.result);
            }
            curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
        }
    }

    // Only the swap happens under the lock, so callers of Send do not wait while transfers are
    // prepared.
    void StartQueued() {
        std::list<Transfer> fresh;
        {
            const std::lock_guard lock(mutex_);
            fresh.swap(queued_);
        }
        for (Transfer& transfer : fresh) curl_multi_add_handle(multi_, transfer.Prepare());
        // Splicing relinks the list nodes without moving the Transfers, so the pointers that curl
        // holds stay valid.
        running_.splice(running_.end(), fresh);
    }

    void Finish(CURL* easy, CURLcode result) {
        const auto transfer = std::find_if(running_.begin(), running_.end(),
                                           [&](const Transfer& other) { return other.easy == easy; });
        curl_multi_remove_handle(multi_, easy);
        // No lock is held here, so the callback may itself send another request.
        transfer->Finish(result);
        running_.erase(transfer);
    }

    CURLM* multi_;
    std::list<Transfer> running_;
    std::mutex mutex_;
    std::list<Transfer> queued_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

HttpClient::HttpClient() : worker_(std::make_unique<Worker>()) {}
// Defined here because destroying the unique_ptr needs the complete Worker.
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Callback done) {
    worker_->Add(std::move(request), std::move(done));
}

}  // namespace trellis::platform
