#pragma once
// The kit's version and the versioned modules it carries (none are registered).
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct ZelvoModule {
    std::string ModuleName;
    std::string ModuleVersion;
    std::string ApiBasePath;
};

class ZelvoVersions {
public:
    static constexpr std::string_view SdkVersion = "4.0.0";
    static std::vector<ZelvoModule>& Modules() {
        static std::vector<ZelvoModule> modules;
        return modules;
    }
};

}  // namespace kit
