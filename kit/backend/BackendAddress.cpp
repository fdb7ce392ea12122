/*
 * Moves the process-wide default address of the generated clients, then that of the
 * cross-promotion server and the geolocation lookup. All of it is static state, so no object is
 * handed back, and a client without its own line in PointAt keeps the default it had.
 */
#include "kit/backend/BackendAddress.h"

#include "api/adeventapi/Client.h"
#include "api/authserver/Client.h"
#include "api/configapi/Client.h"
#include "api/externaleventapi/Client.h"
#include "api/gameapi/Client.h"
#include "api/leaderboardapi/Client.h"
#include "api/levelapi/Client.h"
#include "api/profanityapi/Client.h"
#include "api/profileapi/Client.h"
#include "api/tournamentapi/Client.h"
#include "kit/backend/GeolocationLookup.h"
#include "kit/crosspromo/CrossPromoController.h"

namespace kit {
namespace {

template <class C>
void Point(const std::string& url) {
    // The default is set before the shared configuration is cleared, so a configuration made
    // afterwards finds the new address in place.
    C::SetDefaultBasePath(url);
    api::GlobalConfiguration<C>::SetInstance(nullptr);
}

}  // namespace

void BackendAddress::PointAt(const std::string& baseUrl) {
    Point<api::authserver::Client>(baseUrl);
    Point<api::gameapi::Client>(baseUrl);
    Point<api::levelapi::Client>(baseUrl);
    Point<api::profileapi::Client>(baseUrl);
    Point<api::configapi::Client>(baseUrl);
    Point<api::tournamentapi::Client>(baseUrl);
    Point<api::leaderboardapi::Client>(baseUrl);
    Point<api::externaleventapi::Client>(baseUrl);
    Point<api::adeventapi::Client>(baseUrl + "/ad-events");
    Point<api::profanityapi::Client>(baseUrl);
    // The studio's content server (cross-promotion lists and videos) lives on the same host.
    CrossPromoController::SetServer(baseUrl);
    GeolocationLookup::SetAddress(baseUrl + "/v1/geolocation");
}

}  // namespace kit
