/*
 * Answers one fixed path with the stored country and region and returns false for other paths,
 * leaving them to the next service; one mutex covers both strings, so a reader never pairs the
 * country of one Set with the region of another.
 */
#include "loopback/GeolocationService.h"

namespace loopback {

bool GeolocationService::Serve(const httplib::Request& req, httplib::Response& res, const std::string& path) {
  if (path != "/v1/geolocation") return false;
  if (req.method != "GET") {
    Refuse(res, 405, "Only GET is served here", path);
    return true;
  }
  std::lock_guard lock(mutex_);
  if (country_.empty()) {
    Refuse(res, 404, "The caller's address has no known location", path);
    return true;
  }
  Json(res, 200, ordered_json{{"country", country_}, {"region", region_}}.dump());
  return true;
}

void GeolocationService::Set(std::string country, std::string region) {
  std::lock_guard lock(mutex_);
  country_ = std::move(country);
  region_ = std::move(region);
}

}  // namespace loopback
