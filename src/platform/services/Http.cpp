/*
 * Fetches http and https addresses one after another on a single worker thread. get queues a
 * request, work takes it out, perform fills in its result, and done_ is then set to publish it.
 * mu_ guards the queue, the running request and the stop flag, but not the result, so other
 * threads must see done_ before reading that. Destroying the client cancels what is left and waits
 * for the worker.
 */
#include "platform/services/Http.h"

#include <curl/curl.h>

#include <mutex>
#include <type_traits>

#ifdef RADUGA_CURL_AT_RUNTIME
#include <dlfcn.h>
#endif

namespace raduga {

namespace {

// The few libcurl calls made. On the desktop the library (and the TLS, LDAP and Kerberos stack it
// brings) is loaded by the worker at the first request: most runs never open the more-games page,
// and loading it with the program costs every start several megabytes and milliseconds.
struct Curl {
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*init)() = nullptr;
    CURLcode (*setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*perform)(CURL*) = nullptr;
    CURLcode (*getinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*cleanup)(CURL*) = nullptr;
    const char* (*strerror)(CURLcode) = nullptr;
    bool ok = false;
};

const Curl& curl() {
    // A static local is initialised once even if several threads arrive together, so loading and
    // global set-up are not repeated.
    static const Curl lib = [] {
        Curl c;
#ifdef RADUGA_CURL_AT_RUNTIME
        void* so = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        // ok is still false here, and perform turns that into an error on each request.
        if (!so) return c;
        auto find = [so](auto& fn, const char* name) {
            // decltype gives a reference to the function pointer, and decay_t removes the
            // reference so the cast names a plain pointer type. A symbol that is not found leaves
            // null, which the ok test below catches.
            fn = reinterpret_cast<std::decay_t<decltype(fn)>>(dlsym(so, name));
        };
        find(c.globalInit, "curl_global_init");
        find(c.init, "curl_easy_init");
        find(c.setopt, "curl_easy_setopt");
        find(c.perform, "curl_easy_perform");
        find(c.getinfo, "curl_easy_getinfo");
        find(c.cleanup, "curl_easy_cleanup");
        find(c.strerror, "curl_easy_strerror");
#else
        c.globalInit = &curl_global_init;
        c.init = &curl_easy_init;
        c.setopt = &curl_easy_setopt;
        c.perform = &curl_easy_perform;
        c.getinfo = &curl_easy_getinfo;
        c.cleanup = &curl_easy_cleanup;
        c.strerror = &curl_easy_strerror;
#endif
        c.ok = c.globalInit && c.init && c.setopt && c.perform && c.getinfo && c.cleanup && c.strerror;
        if (c.ok) c.globalInit(CURL_GLOBAL_DEFAULT);  // once, on the worker, before any transfer
        return c;
    }();
    return lib;
}

// State for one transfer; it points at locals of perform and must not outlive that call.
struct Transfer {
    HttpRequest* req;
    std::string* body;
    std::size_t maxBytes;
    bool tooBig = false;
};

std::size_t onData(char* data, std::size_t size, std::size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t len = size * n;
    // With a limit of 1000 and 900 bytes held, a chunk of 100 fits and one of 101 is refused
    // whole. tooBig lets perform tell this from other write errors.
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
        // Set under the lock, so the worker cannot miss it between testing its wait condition and
        // going to sleep.
        stop_ = true;
        for (auto& r : queue_) r->cancel();
        if (running_) running_->cancel();
    }
    cv_.notify_all();
    // Once joined, no worker can touch the queue, so the loop below runs without the lock. The
    // thread is not joinable if no request was ever queued.
    if (worker_.joinable()) worker_.join();
    // Requests never run end as failed, so nobody waits on them for ever.
    for (auto& r : queue_) {
        r->result_.error = "cancelled";
        r->done_.store(true, std::memory_order_release);
    }
}

std::shared_ptr<HttpRequest> HttpClient::get(const std::string& url, const HttpLimits& limits) {
    auto r = std::make_shared<HttpRequest>(url, limits);
    // Finished on the spot: the caller gets a completed request with an error, and no worker is
    // started for it.
    if (!isHttpAddress(url)) {
        r->result_.error = url.empty() ? "no address" : "not an http address: " + url;
        r->done_.store(true, std::memory_order_release);
        return r;
    }
    {
        std::lock_guard<std::mutex> lock(mu_);
        queue_.push_back(r);
        // Started under the lock, so two simultaneous first calls cannot both create a thread.
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    cv_.notify_one();
    return r;
}

void HttpClient::work() {
    curl();
    for (;;) {
        std::shared_ptr<HttpRequest> r;
        {
            std::unique_lock<std::mutex> lock(mu_);
            cv_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            // Tested before the queue, so waiting requests are left for the destructor to finish
            // as cancelled.
            if (stop_) return;
            r = queue_.front();
            queue_.pop_front();
            // Set under the same lock as the pop, so the destructor finds an unfinished request
            // either in the queue or here.
            running_ = r;
        }
        perform(*r);
        // The release store comes after the result is written, so a thread that sees it with an
        // acquire load also sees the complete result.
        r->done_.store(true, std::memory_order_release);
        std::lock_guard<std::mutex> lock(mu_);
        running_.reset();
    }
}

void HttpClient::perform(HttpRequest& r) {
    HttpResult& out = r.result_;
    const Curl& lib = curl();
    if (!lib.ok) {
        out.error = "no HTTP library (libcurl)";
        return;
    }
    CURL* c = lib.init();
    if (!c) {
        out.error = "cannot start a transfer";
        return;
    }
    std::string body;
    Transfer t{&r, &body, r.limits_.maxBytes};
    // curl writes here during the transfer, so it must live until cleanup. It starts empty, which
    // later means no detailed message was given.
    char errbuf[CURL_ERROR_SIZE] = {0};
    lib.setopt(c, CURLOPT_URL, r.url_.c_str());
    lib.setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    // Keeps curl from using signals for timeouts, which does not suit a program with several
    // threads.
    lib.setopt(c, CURLOPT_NOSIGNAL, 1L);
    lib.setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have their own protocol list; this one holds them to the same two schemes.
    lib.setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    lib.setopt(c, CURLOPT_MAXREDIRS, r.limits_.maxRedirects);
    lib.setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name.
    lib.setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    lib.setopt(c, CURLOPT_CONNECTTIMEOUT_MS, r.limits_.connectTimeoutMs);
    lib.setopt(c, CURLOPT_TIMEOUT_MS, r.limits_.totalTimeoutMs);
    // Stops early when the server announces a larger size; onData covers bodies whose length is
    // not known beforehand.
    lib.setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.limits_.maxBytes));
    lib.setopt(c, CURLOPT_WRITEFUNCTION, &onData);
    lib.setopt(c, CURLOPT_WRITEDATA, &t);
    // Progress reporting must be on, or curl never calls the function below, where a non-zero
    // return aborts the transfer. That is how cancel reaches a running request.
    lib.setopt(c, CURLOPT_NOPROGRESS, 0L);
    lib.setopt(
        c, CURLOPT_XFERINFOFUNCTION, +[](void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
            return static_cast<HttpRequest*>(user)->cancelled_.load(std::memory_order_relaxed) ? 1 : 0;
        });
    lib.setopt(c, CURLOPT_XFERINFODATA, &r);
    CURLcode rc = lib.perform(c);
    long status = 0;
    // Must come before cleanup, which frees the handle. The status stays 0 when no response
    // arrived.
    lib.getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    lib.cleanup(c);
    out.status = status;
    // Tested first, because a refused chunk also makes rc an error and would be reported as a
    // plain write failure.
    if (t.tooBig || rc == CURLE_FILESIZE_EXCEEDED) {
        out.error = "body over " + std::to_string(r.limits_.maxBytes) + " bytes";
    } else if (rc != CURLE_OK) {
        out.error = errbuf[0] ? std::string(errbuf) : std::string(lib.strerror(rc));
    } else if (status < 200 || status >= 300) {
        // A 404 ends as "HTTP 404" with ok unset, and its body is dropped.
        out.error = "HTTP " + std::to_string(status);
    } else {
        out.ok = true;
        out.body = std::move(body);
    }
}

}  // namespace raduga
