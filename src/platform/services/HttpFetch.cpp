// HttpClient in the browser: each GET is the browser's own fetch, started from the main thread and
// finished by its callback there, so the same polling (done(), result()) works with no threads.
#include <emscripten/fetch.h>

#include <cstring>

#include "platform/services/Http.h"

namespace raduga {

namespace {

bool isHttpAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

void finish(HttpResult& result, std::atomic<bool>& done, HttpResult value) {
    result = std::move(value);
    done.store(true, std::memory_order_release);
}

}  // namespace

// Transfers in flight keep their request alive through the fetch's user data; nothing here needs
// the client, so a transfer that ends after it has gone only fills its request.
HttpClient::~HttpClient() = default;

std::shared_ptr<HttpRequest> HttpClient::get(const std::string& url, const HttpLimits& limits) {
    auto r = std::make_shared<HttpRequest>(url, limits);
    if (!isHttpAddress(url)) {
        HttpResult bad;
        bad.error = url.empty() ? "no address" : "not an http address: " + url;
        finish(r->result_, r->done_, std::move(bad));
        return r;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(limits.totalTimeoutMs);
    attr.userData = new std::shared_ptr<HttpRequest>(r);
    auto done = [](emscripten_fetch_t* f) {
        auto* held = static_cast<std::shared_ptr<HttpRequest>*>(f->userData);
        HttpRequest& req = **held;
        HttpResult out;
        out.status = f->status;
        if (req.cancelled_.load(std::memory_order_relaxed)) {
            out.error = "cancelled";
        } else if (f->status < 200 || f->status >= 300) {
            out.error = f->status == 0 ? "no answer from " + req.url_ : "HTTP " + std::to_string(f->status);
        } else if (f->numBytes > req.limits_.maxBytes) {
            out.error = "the answer is larger than " + std::to_string(req.limits_.maxBytes) + " bytes";
        } else {
            out.ok = true;
            out.body.assign(f->data, static_cast<std::size_t>(f->numBytes));
        }
        finish(req.result_, req.done_, std::move(out));
        emscripten_fetch_close(f);
        delete held;
    };
    attr.onsuccess = done;
    attr.onerror = done;
    if (!emscripten_fetch(&attr, url.c_str())) {
        delete static_cast<std::shared_ptr<HttpRequest>*>(attr.userData);
        HttpResult bad;
        bad.error = "the browser refused to fetch " + url;
        finish(r->result_, r->done_, std::move(bad));
    }
    return r;
}

}  // namespace raduga
