/*
 * Runs GET requests one at a time on a worker thread and hands each result back through a shared
 * HttpRequest. get() queues a request and wakes work(), which takes it out, lets perform() fill
 * the result and then sets done_. The mutex guards the queue, running_ and stop_, while the result
 * itself is guarded by done_: the release store publishes it to a reader that has seen done()
 * return true.
 */
#include "platform/services/Http.h"

#include <curl/curl.h>

#include <mutex>

namespace raduga {

namespace {

struct Transfer {
    HttpRequest* req;
    std::string* body;
    std::size_t maxBytes;
    bool tooBig = false;
};

// Refuses a chunk that would pass the limit, without keeping part of it: with a limit of 100 and
// 90 bytes held, 10 more fit but 20 fail.
std::size_t onData(char* data, std::size_t size, std::size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t len = size * n;
    if (t->body->size() + len > t->maxBytes) {
        t->tooBig = true;
        return 0;  // curl stops with a write error
    }
    t->body->append(data, len);
    return len;
}

bool isHttpAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(mu_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stop_ = true;
        for (auto& r : queue_) r->cancel();
        if (running_) running_->cancel();
    }
    cv_.notify_all();
    // Once joined, the worker is gone and the queue below can be walked without the lock.
    if (worker_.joinable()) worker_.join();
    // Requests never run end as failed, so nobody waits on them for ever.
    for (auto& r : queue_) {
        r->result_.error = "cancelled";
        r->done_.store(true, std::memory_order_release);
    }
}

std::shared_ptr<HttpRequest> HttpClient::get(const std::string& url, const HttpLimits& limits) {
    auto r = std::make_shared<HttpRequest>(url, limits);
    if (!isHttpAddress(url)) {
        // A bad address still returns a request, already done and failed, so callers poll it like
        // any other.
        r->result_.error = url.empty() ? "no address" : "not an http address: " + url;
        r->done_.store(true, std::memory_order_release);
        return r;
    }
    {
        std::lock_guard<std::mutex> lock(mu_);
        queue_.push_back(r);
        // The thread starts with the first valid request; testing under the lock keeps it to one.
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    cv_.notify_one();
    return r;
}

void HttpClient::work() {
    // Static, so curl's global set-up runs once per process even with several clients.
    static std::once_flag curlInit;
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    for (;;) {
        std::shared_ptr<HttpRequest> r;
        {
            std::unique_lock<std::mutex> lock(mu_);
            cv_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            // Stopping wins over queued work; the destructor finishes what is left.
            if (stop_) return;
            r = queue_.front();
            queue_.pop_front();
            // Set under the same lock as the pop, so the destructor finds the request either in
            // the queue or here and can cancel it.
            running_ = r;
        }
        perform(*r);
        r->done_.store(true, std::memory_order_release);
        std::lock_guard<std::mutex> lock(mu_);
        running_.reset();
    }
}

void HttpClient::perform(HttpRequest& r) {
    HttpResult& out = r.result_;
    CURL* c = curl_easy_init();
    if (!c) {
        out.error = "cannot start a transfer";
        return;
    }
    std::string body;
    Transfer t{&r, &body, r.limits_.maxBytes};
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(c, CURLOPT_URL, r.url_.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    // Keeps curl from using signals for timeouts, which do not suit a multi-threaded process.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, r.limits_.maxRedirects);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, r.limits_.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, r.limits_.totalTimeoutMs);
    // Stops a body whose announced length is too big; onData counts the bytes for one that
    // announces none.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.limits_.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    // Without this curl would not call the progress function, and cancel() would have no effect on
    // a transfer.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(
        c, CURLOPT_XFERINFOFUNCTION, +[](void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
            return static_cast<HttpRequest*>(user)->cancelled_.load(std::memory_order_relaxed) ? 1 : 0;
        });
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &r);
    CURLcode rc = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(c);
    out.status = status;
    // Tested first, because a body refused by onData also shows up in rc as a plain write error.
    if (t.tooBig || rc == CURLE_FILESIZE_EXCEEDED) {
        out.error = "body over " + std::to_string(r.limits_.maxBytes) + " bytes";
    } else if (rc != CURLE_OK) {
        out.error = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(rc));
    } else if (status < 200 || status >= 300) {
        out.error = "HTTP " + std::to_string(status);
    } else {
        // Only a 2xx answer hands over its body; other failures keep the status and an error text.
        out.ok = true;
        out.body = std::move(body);
    }
}

}  // namespace raduga
