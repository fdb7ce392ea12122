#include "platform/AndroidDevice.h"

namespace platform {
namespace {
int sdkInt = AndroidDevice::DefaultSdkInt;
std::vector<std::string> openedUrls;
}

int AndroidDevice::SdkInt() { return sdkInt; }
void AndroidDevice::SetSdkInt(int level) { sdkInt = level; }
void AndroidDevice::OpenUrl(const std::string& address) { openedUrls.push_back(address); }
const std::vector<std::string>& AndroidDevice::OpenedUrls() { return openedUrls; }
void AndroidDevice::ResetForTests() {
    sdkInt = DefaultSdkInt;
    openedUrls.clear();
}

}  // namespace platform
