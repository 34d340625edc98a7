#pragma once
// A cpp-httplib server on a free loopback port, run on its own thread for the
// life of one test. Handlers may block on Hold() until the test releases them.

// Debian ships cpp-httplib compiled (libcpp-httplib.so, linked as
// "cpp-httplib"); its classes must be seen with the options it was built with.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <string>
#include <thread>

namespace vorel::testing {

class TestHttpServer {
public:
    // One request per connection: a kept-alive idle connection would hold Stop()
    // for the keep-alive time-out.
    TestHttpServer() : releaseFuture_(release_.get_future().share()) { server_.set_keep_alive_max_count(1); }
    ~TestHttpServer() { Stop(); }

    httplib::Server& Server() { return server_; }

    // Binds (the socket listens from here on, so no request can race the
    // thread's start) and serves on a thread of its own.
    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is a no-op until the accept loop runs, so a quick test could
        // otherwise end before it and never be able to stop the server.
        while (!server_.is_running()) std::this_thread::yield();
    }

    void Stop() {
        if (!released_) {
            released_ = true;
            release_.set_value();
        }
        if (thread_.joinable()) {
            server_.stop();
            thread_.join();
        }
    }

    // Blocks a handler until the test ends (or Stop), to make a peer that never answers.
    void Hold() { releaseFuture_.wait(); }

    int Port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::promise<void> release_;
    std::shared_future<void> releaseFuture_;
    bool released_ = false;
};

// A loopback port with nothing listening on it: bound, then closed again.
inline int RefusingPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);  // bound but never listening: a connect is refused
    return ntohs(addr.sin_port);
}

}  // namespace vorel::testing
