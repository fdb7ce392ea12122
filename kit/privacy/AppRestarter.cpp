#include "kit/privacy/AppRestarter.h"

#include <string>

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "kit/core/ZelvoLogger.h"
#include "kit/privacy/ZelvoPrivacy.h"
#include "platform/AppProcess.h"

namespace kit {

void AppRestarter::Restart() {
    try {
        // The new process reads the preferences from storage: the marks must be there first.
        engine::PlayerPrefs::Save();
        platform::AppProcess::Restart();
    } catch (const std::exception& e) {
        ZelvoLogger::LogError(std::string(ZelvoPrivacy::LogPrefix) + "restart failed, quitting: " + e.what());
        engine::Application::Quit();
    }
}

}  // namespace kit
