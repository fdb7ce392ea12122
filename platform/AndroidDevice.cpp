#include "platform/AndroidDevice.h"

namespace platform {
namespace {
int sdkInt = AndroidDevice::DefaultSdkInt;
}

int AndroidDevice::SdkInt() { return sdkInt; }
void AndroidDevice::SetSdkInt(int level) { sdkInt = level; }
void AndroidDevice::ResetForTests() { sdkInt = DefaultSdkInt; }

}  // namespace platform
