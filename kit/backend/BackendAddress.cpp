#include "kit/backend/BackendAddress.h"

#include "api/authserver/Client.h"
#include "api/gameapi/Client.h"
#include "api/levelapi/Client.h"

namespace kit {
namespace {

template <class C>
void Point(const std::string& url) {
    C::SetDefaultBasePath(url);
    api::GlobalConfiguration<C>::SetInstance(nullptr);
}

}  // namespace

void BackendAddress::PointAt(const std::string& baseUrl) {
    Point<api::authserver::Client>(baseUrl);
    Point<api::gameapi::Client>(baseUrl);
    Point<api::levelapi::Client>(baseUrl);
}

}  // namespace kit
