#include "platform/StandIns.h"

#include "platform/AdNetwork.h"
#include "platform/Analytics.h"
#include "platform/AndroidDevice.h"
#include "platform/Attribution.h"
#include "platform/GamesService.h"
#include "platform/RemoteConfig.h"

namespace platform {

void StandIns::ResetForTests() {
    AdNetwork::ResetForTests();
    Analytics::ResetForTests();
    AndroidDevice::ResetForTests();
    Attribution::ResetForTests();
    GamesService::ResetForTests();
    RemoteConfig::ResetForTests();
}

}  // namespace platform
