/*
 * A small HTTP server on the loopback interface that gives scripted replies, including ones that
 * break off or stall. One thread accepts connections and hands each to a thread of its own, which
 * counts the request, copies the reply under the mutex and sends it unlocked. A stalled reply
 * waits on `resumed_` until `resume` or the destructor wakes it.
 */
#include "support/http_server.hpp"

#include <fmt/core.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <system_error>

namespace ladle {
namespace {

// Reads up to the blank line that ends the head, or until the connection ends; without a full
// request line the path may be empty.
std::string readRequestedPath(int connection) {
    std::string request;
    for (char byte; !request.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;)
        request += byte;
    std::string method, path;
    std::istringstream(request) >> method >> path;
    return path;
}

void sendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        // Without the flag, a client that has hung up would end the test program with SIGPIPE.
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        bytes.remove_prefix(std::size_t(sent));
    }
}

std::string headOf(const HttpServer::Reply& reply) {
    // Announces the whole body even if the reply is cut, so the client can notice the loss. Extra
    // headers must bring their own line ends.
    const std::string length =
        reply.announcesLength ? fmt::format("Content-Length: {}\r\n", reply.body.size()) : "";
    return fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\n{}{}\r\n", reply.status,
                       length, reply.headers);
}

} // namespace

HttpServer::HttpServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy named in the environment could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at 0, so the system picks a free one; `getsockname` then reads it back for
    // `url`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, general, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, general, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptAll(); });
}

HttpServer::~HttpServer() {
    {
        // Set under the lock, so that a stalled answer cannot miss it between its check and its
        // wait.
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    resumed_.notify_all();
    // Makes the blocked `accept4` fail, which ends the accepting loop. The descriptor is closed
    // only after the join, while no thread uses it any longer.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
}

std::string HttpServer::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

void HttpServer::serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(mutex_);
    replies_[path] = std::move(reply);
}

void HttpServer::resume() {
    const std::scoped_lock lock(mutex_);
    ++resumes_;
    resumed_.notify_all();
}

int HttpServer::requests(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    return requests_[path];
}

void HttpServer::acceptAll() {
    // Their destructors join, so this function, and with it the server's destructor, waits until
    // the last answer is finished.
    std::vector<std::jthread> answering;
    for (int connection; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        answering.emplace_back([this, connection] {
            answer(connection);
            close(connection);
        });
}

void HttpServer::answer(int connection) {
    const std::string path = readRequestedPath(connection);
    std::unique_lock lock(mutex_);
    ++requests_[path];
    const Reply reply = replies_.contains(path) ? replies_[path] : Reply{.status = 404};
    // Noted before anything is sent: a `resume` that comes between the sending and the wait
    // changes the count and is not lost.
    const int resumesBefore = resumes_;
    lock.unlock();

    // With the body "abcdef", a cut after 4 and a stall after 2, the head announces 6 bytes, "ab"
    // is sent, and "cd" follows after the resume.
    const std::string body = reply.body.substr(0, reply.cutAfter.value_or(std::string::npos));
    const std::string early = body.substr(0, reply.stallAfter.value_or(std::string::npos));
    sendAll(connection, headOf(reply) + early);
    if (reply.stallAfter) {
        lock.lock();
        resumed_.wait(lock, [&] { return ending_ || resumes_ != resumesBefore; });
        lock.unlock();
    }
    sendAll(connection, std::string_view(body).substr(early.size()));
}

} // namespace ladle
