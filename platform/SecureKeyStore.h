#pragma once
// Stand-in for the phone's secure key store: a device-bound AES-256 key per alias that never
// leaves the store; callers hand it texts to seal and open (AES-256-GCM). The stand-in keeps each
// key in a file readable by the application alone, under the folder it is given; processes that
// share the folder share its keys (the key is read or made under a file lock). A damaged key
// file is moved aside with an error line, never overwritten.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class SecureKeyStore {
public:
    // The folder of the keys; the application's data folder by default.
    static void SetFolder(std::filesystem::path folder);

    // Sealed text: printable, starts with Prefix. The key is made on first use.
    static std::string Seal(const std::string& alias, const std::string& plain);
    // The plain text, or none when the text was not sealed by this key or was changed.
    static std::optional<std::string> Open(const std::string& alias, const std::string& sealed);
    static bool IsSealed(const std::string& text);

    static constexpr const char* Prefix = "ZKS1:";

    static void ResetForTests();
};

}  // namespace platform
