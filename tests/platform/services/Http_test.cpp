/*
 * Runs HttpClient against servers on the loopback address and checks how a request ends: with
 * status and body on success, with an empty body and a reason on failure. A test calls get, which
 * hands back a shared request without blocking, and then polls that request until done() holds.
 * Elapsed time is checked as well, so a request that fails correctly but too late still fails the
 * test.
 */
#include "platform/services/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/LoopbackServer.h"

using namespace raduga;

namespace {

using Clock = std::chrono::steady_clock;

/// Short limits, so every fault below ends within a second.
HttpLimits quick(std::size_t maxBytes = 4096) {
    HttpLimits l;
    l.connectTimeoutMs = 300;
    l.totalTimeoutMs = 600;
    l.maxBytes = maxBytes;
    return l;
}

// Polls every 2 ms for at most 5 s, so a request that never ends fails the test instead of hanging
// it. The result is returned by reference, so the caller keeps the request alive while reading it.
const HttpResult& await(HttpRequest& r) {
    auto end = Clock::now() + std::chrono::seconds(5);
    while (!r.done() && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(r.done()) << r.url();
    return r.result();
}

}  // namespace

TEST(Http, GetsTheBody) {
    test::LoopbackServer s;
    s.serve("/a.json", "{\"Version\": 1}", "application/json");
    s.start();
    HttpClient c;
    auto r = c.get(s.url("/a.json"), quick());
    const HttpResult& res = await(*r);
    EXPECT_TRUE(res.ok) << res.error;
    EXPECT_EQ(res.status, 200);
    EXPECT_EQ(res.body, "{\"Version\": 1}");
}

// Every fault ends the request as failed, with a reason, well within its time-outs.
TEST(Http, FaultsFailInTime) {
    test::LoopbackServer s;
    s.serve("/missing", "no", "text/plain", 404);
    s.serve("/broken", "oops", "text/plain", 500);
    s.slow("/slow", 3.0);
    s.truncated("/truncated", 2000);
    // 5000 bytes against the 4096 that quick() allows.
    s.serve("/big", std::string(5000, 'x'));
    s.start();
    test::ResettingPeer peer;
    struct Case {
        std::string url;
        // Text the error must contain. An empty string is found in any text, so those cases ask
        // only for some reason.
        const char* says;
    };
    const Case cases[] = {{s.url("/missing"), "HTTP 404"},
                          {s.url("/broken"), "HTTP 500"},
                          {s.url("/slow"), "timed out"},
                          {s.url("/truncated"), ""},
                          {peer.url("/reset"), ""},
                          {s.url("/big"), "body over 4096 bytes"},
                          {"http://127.0.0.1:" + std::to_string(test::closedPort()) + "/none", ""},
                          {"ftp://127.0.0.1/x", "not an http address"},
                          {"", "no address"}};
    HttpClient c;
    for (const Case& k : cases) {
        auto start = Clock::now();
        auto r = c.get(k.url, quick());
        const HttpResult& res = await(*r);
        EXPECT_FALSE(res.ok) << k.url;
        EXPECT_TRUE(res.body.empty()) << k.url;
        EXPECT_FALSE(res.error.empty()) << k.url;
        EXPECT_NE(res.error.find(k.says), std::string::npos) << k.url << ": " << res.error;
        // Leaves 900 ms of slack over the 600 ms total limit.
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1500)) << k.url;
    }
}

TEST(Http, ClosingTheClientEndsARunningRequest) {
    test::LoopbackServer s;
    s.slow("/slow", 3.0);
    s.start();
    HttpLimits l = quick();
    // Far beyond the 1500 ms bound below, so the request cannot pass by timing out on its own.
    l.totalTimeoutMs = 10000;
    std::shared_ptr<HttpRequest> r, queued;
    auto start = Clock::now();
    {
        HttpClient c;
        r = c.get(s.url("/slow"), l);
        queued = c.get(s.url("/slow"), l);
        // Gives the first request time to get under way before the scope ends and destroys the
        // client.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_TRUE(r->done());
    EXPECT_FALSE(r->result().ok);
    EXPECT_TRUE(queued->done()) << "a queued request ends too";
    EXPECT_FALSE(queued->result().ok);
}
