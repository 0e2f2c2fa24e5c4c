#pragma once
// HTTP GET through libcurl on one worker thread. A request is started from the main thread and
// polled there (a sequence waits a frame at a time until done()); the worker only fills the
// request's result, so game state is never touched off the main thread.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace raduga {

struct HttpLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 20000;
    std::size_t maxBytes = 1 << 20;  ///< a longer body fails the request
    long maxRedirects = 3;
};

struct HttpResult {
    bool ok = false;
    long status = 0;    ///< HTTP status, 0 when no answer came
    std::string body;   ///< the whole body when ok
    std::string error;  ///< why it failed, for the log
};

class HttpRequest {
public:
    HttpRequest(std::string url, HttpLimits limits) : url_(std::move(url)), limits_(limits) {}
    const std::string& url() const { return url_; }
    /// The worker has finished; result() is final from then on.
    bool done() const { return done_.load(std::memory_order_acquire); }
    const HttpResult& result() const { return result_; }
    /// Stops the transfer soon; it then ends as failed.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }

private:
    friend class HttpClient;
    std::string url_;
    HttpLimits limits_;
    HttpResult result_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
};

class HttpClient {
public:
    HttpClient() = default;
    /// Cancels what is queued or running and joins the worker.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Queues a GET of an http or https address (TLS verified, redirects limited).
    std::shared_ptr<HttpRequest> get(const std::string& url, const HttpLimits& limits = {});

private:
    void work();
    static void perform(HttpRequest& r);
    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<std::shared_ptr<HttpRequest>> queue_;
    std::shared_ptr<HttpRequest> running_;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace raduga
