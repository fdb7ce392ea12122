/*
 * Runs an httplib server on its own thread and answers each GET from a map that the test fills
 * through the Serve methods. The handler and the test's calls meet only in that map and the
 * request log, both guarded by one mutex. The constructor binds the port before the thread starts
 * and then waits for the server to run; the destructor stops it and joins the thread.
 */
#include "support/ContentServer.h"

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace testsupport {

struct ContentServer::Impl {
    struct File {
        std::string body;
        // Equals the body's size for a whole file, less for one cut short.
        size_t sentBytes = 0;
        bool sized = true;
    };
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::string, File> files;
    std::vector<std::string> requested;
};

ContentServer::ContentServer() : impl_(std::make_shared<Impl>()) {
    Impl* impl = impl_.get();
    impl->server.Get(".*", [impl](const httplib::Request& request, httplib::Response& response) {
        Impl::File file;
        bool found = false;
        {
            std::lock_guard lock(impl->mutex);
            // Logged before the lookup, so paths answered with 404 and repeated requests are
            // recorded too.
            impl->requested.push_back(request.path);
            if (auto it = impl->files.find(request.path); it != impl->files.end()) {
                // Copied under the lock, so a later Serve of the same path cannot change a
                // response already being sent.
                file = it->second;
                found = true;
            }
        }
        if (!found) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        const std::string sent = file.body.substr(0, file.sentBytes);
        if (!file.sized) {
            response.set_content_provider("application/octet-stream", [sent](size_t offset, httplib::DataSink& sink) {
                if (offset < sent.size()) sink.write(sent.data() + offset, sent.size() - offset);
                else sink.done();
                return true;
            });
            return;
        }
        response.set_content_provider(file.body.size(), "application/octet-stream",
                                      [sent](size_t offset, size_t, httplib::DataSink& sink) {
                                          // With a body of 10 bytes and sentBytes 4, the first
                                          // call writes 4; the next comes with offset 4 and fails,
                                          // though 10 were announced.
                                          if (offset >= sent.size()) return false;  // closes the connection
                                          sink.write(sent.data() + offset, sent.size() - offset);
                                          return true;
                                      });
    });
    impl->server.set_tcp_nodelay(true);
    // One request a connection: a body without a length ends only when its connection closes.
    impl->server.set_keep_alive_max_count(1);
    impl->port = impl->server.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server is stopped, hence the thread.
    impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!impl->server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

ContentServer::~ContentServer() {
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::string ContentServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void ContentServer::Serve(const std::string& path, std::string body) {
    // Read before the move: within one call, the order in which arguments are evaluated is not
    // fixed.
    const size_t size = body.size();
    ServeCut(path, std::move(body), size);
}

void ContentServer::ServeCut(const std::string& path, std::string body, size_t sentBytes) {
    std::lock_guard lock(impl_->mutex);
    impl_->files[path] = {std::move(body), sentBytes, true};
}

void ContentServer::ServeUnsized(const std::string& path, std::string body) {
    std::lock_guard lock(impl_->mutex);
    const size_t size = body.size();
    impl_->files[path] = {std::move(body), size, false};
}

std::vector<std::string> ContentServer::Requested() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requested;
}

}  // namespace testsupport
