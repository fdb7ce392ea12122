#pragma once
// A plain file server on 127.0.0.1 with a free port, for the kit's downloads from the content
// server: it serves the files it is given, answers 404 for any other path, can cut a file short
// after announcing its whole length, and records the paths asked for.
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class ContentServer {
public:
    ContentServer();
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    std::string BaseUrl() const;  // "http://127.0.0.1:<port>"

    void Serve(const std::string& path, std::string body);
    // Announces the whole body's length, sends only its first `sentBytes`, then closes.
    void ServeCut(const std::string& path, std::string body, size_t sentBytes);
    // Sends the body with no Content-Length and ends it by closing the connection, so that a
    // client cannot tell a short body from a whole one.
    void ServeUnsized(const std::string& path, std::string body);
    std::vector<std::string> Requested() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace testsupport
