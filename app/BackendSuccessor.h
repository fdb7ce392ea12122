#pragma once
// A session that plays on the back end of another process of its data folder takes that one's
// place once it ends: it serves the folder's database itself, on the same address and with the
// same secret, so that its clients go on where they were pointed.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "loopback/LoopbackBackend.h"

namespace app {

class BackendSuccessor {
public:
    // `options` name the folder's database; the peer serves it now.
    BackendSuccessor(loopback::LoopbackOptions options, const loopback::ServingPeer& peer);
    // Stops waiting, then stops the back end it started, if any.
    ~BackendSuccessor();
    BackendSuccessor(const BackendSuccessor&) = delete;
    BackendSuccessor& operator=(const BackendSuccessor&) = delete;

private:
    void Wait(loopback::LoopbackOptions options);

    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::unique_ptr<loopback::LoopbackBackend> server_;
    std::thread thread_;
};

}  // namespace app
