/*
 * Opens loopback TCP sockets, writes request text to them and gathers the reply. A one-shot
 * exchange connects and closes around ExchangeOn, while a held connection runs the same function
 * on the descriptor it owns. After each read Parse is rerun over everything received so far, until
 * it finds the answer whole. Failure is told by value: a descriptor of -1, or an answer whose
 * status is 0.
 */
#include "support/RawHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

namespace test {
namespace {

// The caller owns the returned descriptor and must close it; -1 means there is none, and a socket
// that could not connect is closed here.
int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

bool SendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed peer into an error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Parses what has arrived; true once the answer is whole (by its Content-Length, or at the close).
bool Parse(const std::string& data, bool closed, RawAnswer& answer) {
    const size_t end = data.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    answer = {};
    // In "HTTP/1.1 200 OK" the version and its space fill nine characters, so the three from index
    // 9 are "200".
    answer.status = std::atoi(data.substr(9, 3).c_str());
    // Without headers the status line's break is the one at `end`, so `line` starts past `end` and
    // the loop is skipped.
    size_t line = data.find("\r\n") + 2;
    while (line < end) {
        const size_t next = data.find("\r\n", line);
        const std::string header = data.substr(line, next - line);
        const size_t colon = header.find(':');
        if (colon != std::string::npos) {
            size_t value = colon + 1;
            while (value < header.size() && header[value] == ' ') ++value;
            answer.headers[Lower(header.substr(0, colon))] = header.substr(value);
        }
        line = next + 2;
    }
    answer.body = data.substr(end + 4);
    auto length = answer.headers.find("content-length");
    if (length != answer.headers.end()) return answer.body.size() >= std::stoul(length->second);
    return closed;
}

// Sends the request on `fd` and reads one answer.
RawAnswer ExchangeOn(int fd, const std::string& request, std::chrono::milliseconds limit) {
    RawAnswer answer;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string data;
    bool whole = false;
    if (SendAll(fd, request)) {
        char buffer[65536];
        while (!whole && std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd, POLLIN, 0};
            // Waits in slices of 50 ms so that the deadline is checked even when nothing arrives.
            if (::poll(&p, 1, 50) <= 0) continue;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                // The close completes an answer that gave no Content-Length; one that gave 10 and
                // delivered 4 bytes still fails.
                whole = Parse(data, true, answer);
                break;
            }
            data.append(buffer, static_cast<size_t>(n));
            whole = Parse(data, false, answer);
        }
    } else {
        whole = Parse(data, true, answer);
    }
    // Parse fills in the status and headers before the body is complete, so a partial answer is
    // wiped here.
    if (!whole) answer = {};
    return answer;
}

}  // namespace

RawAnswer RawExchange(int port, const std::string& request, std::chrono::milliseconds limit) {
    const int fd = Connect(port);
    if (fd < 0) return {};
    RawAnswer answer = ExchangeOn(fd, request, limit);
    ::close(fd);
    return answer;
}

RawAnswer RawConnection::Exchange(const std::string& request, std::chrono::milliseconds limit) {
    if (fd_ < 0) return {};
    return ExchangeOn(fd_, request, limit);
}

std::string RawRequest(const std::string& method, const std::string& target, const std::string& body,
                       const std::map<std::string, std::string>& headers, bool keepAlive) {
    std::string text = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!keepAlive) text += "Connection: close\r\n";
    for (const auto& [name, value] : headers) text += name + ": " + value + "\r\n";
    // An empty POST or PUT still states "Content-Length: 0"; a GET without a body leaves the
    // header out.
    if (!body.empty() || method == "POST" || method == "PUT") text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return text + "\r\n" + body;
}

RawConnection::RawConnection(int port) : fd_(Connect(port)) {}

RawConnection::~RawConnection() {
    if (fd_ >= 0) ::close(fd_);
}

bool RawConnection::Send(const std::string& bytes) { return fd_ >= 0 && SendAll(fd_, bytes); }

bool RawConnection::ClosedByServer(std::chrono::milliseconds wait) {
    // A connection that was never made counts as closed.
    if (fd_ < 0) return true;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
    char byte;
    // Readable with nothing to read means the peer closed. MSG_PEEK leaves a waiting byte in place
    // for a later Exchange.
    return ::recv(fd_, &byte, 1, MSG_PEEK) <= 0;
}

}  // namespace test
