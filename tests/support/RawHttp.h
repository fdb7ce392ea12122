#pragma once
// A minimal HTTP/1.1 client of its own for tests of the loopback back end: it writes the request
// bytes as given and reads the whole answer, so the server is judged by a client that is not the
// game's. 127.0.0.1 only; every read is bounded in time.
#include <chrono>
#include <map>
#include <string>

namespace test {

struct RawAnswer {
    int status = 0;  // 0: no answer (the connection closed or timed out)
    std::map<std::string, std::string> headers;  // names lower-cased
    std::string body;
};

// Sends `request` (its exact bytes) to 127.0.0.1:port and reads the answer.
RawAnswer RawExchange(int port, const std::string& request, std::chrono::milliseconds limit = std::chrono::seconds(10));

// A request with the usual framing: "METHOD target", the headers, Content-Length and the body;
// "Connection: close" unless `keepAlive`.
std::string RawRequest(const std::string& method, const std::string& target, const std::string& body = "",
                       const std::map<std::string, std::string>& headers = {}, bool keepAlive = false);

// A connection held open by the test (for clients that send slowly).
class RawConnection {
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    bool Send(const std::string& bytes);  // false once the server has shut the connection
    bool ClosedByServer(std::chrono::milliseconds wait);
    // Sends a request and reads its answer, leaving the connection open (for kept-alive clients).
    RawAnswer Exchange(const std::string& request, std::chrono::milliseconds limit = std::chrono::seconds(10));

private:
    int fd_ = -1;
};

}  // namespace test
