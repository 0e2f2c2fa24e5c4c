#pragma once
// A real HTTP server on 127.0.0.1 for the network tests, on a free port, serving what the test
// registers; stopped (and its threads joined) when it goes out of scope. Also a bare socket peer
// that resets the connection in the middle of a body, and a port that nobody listens on.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace raduga::test {

struct LoopbackServer {
    httplib::Server svr;
    int port = 0;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::atomic<int> hits{0};

    /// Bound at once (so url() is known while routes are registered); start() begins serving.
    LoopbackServer() {
        svr.set_logger([this](const httplib::Request&, const httplib::Response&) { ++hits; });
        port = svr.bind_to_any_port("127.0.0.1");
    }
    /// Serves; call after registering the routes.
    void start() {
        thread = std::thread([this] { svr.listen_after_bind(); });
    }
    ~LoopbackServer() {
        stopping = true;
        svr.stop();
        if (thread.joinable()) thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    void serve(const std::string& path, std::string body, const char* type = "application/octet-stream",
               int status = 200) {
        svr.Get(path, [body, type, status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, type);
        });
    }
    /// Answers after `seconds` (or when the server stops, whichever is first).
    void slow(const std::string& path, double seconds) {
        svr.Get(path, [this, seconds](const httplib::Request&, httplib::Response& res) {
            auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            while (!stopping && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
    }
    /// Promises `length` bytes, sends half of them and closes the connection.
    void truncated(const std::string& path, std::size_t length) {
        svr.Get(path, [length](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(length, "application/json",
                                     [length](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;
                                         std::string half(length / 2, 'x');
                                         sink.write(half.data(), half.size());
                                         return true;
                                     });
        });
    }
};

/// Accepts one connection, sends headers and part of a body, then resets it (RST, not FIN).
struct ResettingPeer {
    int fd = -1;
    int port = 0;
    std::thread thread;
    ResettingPeer() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 4);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        thread = std::thread([this] {
            int c = ::accept(fd, nullptr, nullptr);
            if (c < 0) return;
            char buf[2048];
            (void)::recv(c, buf, sizeof buf, 0);
            std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 4000\r\n\r\n";
            std::string part(1000, ' ');
            (void)::send(c, head.data(), head.size(), 0);
            (void)::send(c, part.data(), part.size(), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            linger l{1, 0};
            ::setsockopt(c, SOL_SOCKET, SO_LINGER, &l, sizeof l);
            ::close(c);
        });
    }
    ~ResettingPeer() {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
        if (thread.joinable()) thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
};

/// A loopback port that was free a moment ago and has no listener.
inline int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

}  // namespace raduga::test
