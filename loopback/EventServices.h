#pragma once
// The small services beside the game API, in memory: configuration (build information, game
// configurations, library versions, localization uploads), activities, ad events, external
// events (posted with the service's basic credentials) and the profanity check.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "loopback/LoopbackHttp.h"

namespace loopback {

class EventServices {
 public:
  explicit EventServices(CallerCheck caller);
  bool Serve(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body);

  void SetGameConfig(const std::string& tag, const std::string& dataJson);
  // The basic credentials the external-event service takes for posting; until they are set it
  // takes none, and every post is refused.
  void SetExternalEventCredentials(const std::string& user, const std::string& password);

 private:
  CallerCheck caller_;
  std::mutex mutex_;
  std::map<std::string, ordered_json> builds_;   // identifying key -> BuildInfo
  std::map<std::string, ordered_json> configs_;  // tag -> data
  std::vector<ordered_json> activities_;
  std::vector<ordered_json> adEvents_;
  std::map<std::string, std::vector<ordered_json>> externalEvents_;  // platform name -> events
  std::optional<std::string> externalAuthorization_;                 // the "Authorization" it takes

  bool Configuration(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body);
  bool Activities(const httplib::Request& req, httplib::Response& res, const std::string& path);
  bool AdEvents(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body);
  bool ExternalEvents(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body);
  bool Profanity(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body);
};

}  // namespace loopback
