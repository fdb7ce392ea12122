#pragma once
// The loopback back end for tests that start the service kit from "StartingScene": every
// back-end client pointed at it and the account files in a temporary folder; the requests still
// running are waited for before the folder goes.
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/io/Application.h"
#include "kit/backend/BackendAddress.h"
#include "kit/backend/BackendWorkers.h"
#include "loopback/LoopbackBackend.h"
#include "platform/SecureKeyStore.h"

namespace test {

class KitBackend {
public:
    KitBackend() {
        std::filesystem::create_directories(dir);
        engine::Application::setPersistentDataPath(dir);
        platform::SecureKeyStore::SetFolder(dir);
        kit::BackendAddress::PointAt(server.BaseUrl());
        // As the program's own back end does: a new account has a tag, so its first read finds one.
        server.SetNewAccountTag("default");
    }
    ~KitBackend() {
        kit::BackendWorkers::JoinAll();
        kit::BackendAddress::PointAt("https://backend.invalid");
        platform::SecureKeyStore::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    KitBackend(const KitBackend&) = delete;
    KitBackend& operator=(const KitBackend&) = delete;

    loopback::LoopbackBackend server;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("kit-backend-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
};

}  // namespace test
