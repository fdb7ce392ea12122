#pragma once
// Where the caller's address is, as an IP-geolocation service answers it: GET "/v1/geolocation"
// gives {"country": "<ISO code>", "region": "<English name>"}. A loopback caller has no
// address to look up, so the answer is a setting (outside the consent regions by default).
#include <mutex>
#include <string>

#include "loopback/LoopbackHttp.h"

namespace loopback {

class GeolocationService {
 public:
  bool Serve(const httplib::Request& req, httplib::Response& res, const std::string& path);
  // An empty country answers 404: the region is not known.
  void Set(std::string country, std::string region);

 private:
  std::mutex mutex_;
  std::string country_ = "US";
  std::string region_ = "Texas";
};

}  // namespace loopback
