/*
 * Points the application's data path and the key store at one new temporary folder, and remembers
 * its path so that it can be deleted later.
 */
#include "app/FreshDataFolder.h"

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "engine/io/Application.h"
#include "platform/SecureKeyStore.h"

namespace app {
namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

void UseFreshDataFolder() {
    RemoveFreshDataFolder();
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("puzzle-run-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    engine::Application::setPersistentDataPath(folder);
    platform::SecureKeyStore::SetFolder(folder);
    Folder() = folder;
}

void RemoveFreshDataFolder() {
    if (Folder().empty()) return;
    std::error_code ec;
    // With the error code a failed deletion does not throw, and the path is forgotten either way.
    std::filesystem::remove_all(Folder(), ec);
    Folder().clear();
}

}  // namespace app
