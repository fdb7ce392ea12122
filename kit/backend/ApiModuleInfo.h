#pragma once
// The back-end module's descriptor for the kit's version registry (not registered there).
#include "kit/core/ZelvoVersions.h"

namespace kit {

struct ApiModuleInfo {
    static constexpr const char* ModuleName = "Api";
    static constexpr const char* ModuleVersion = "25.11.0";
    static constexpr const char* ApiBasePath = "";

    static ZelvoModule Module() { return {ModuleName, ModuleVersion, ApiBasePath}; }
};

}  // namespace kit
