#pragma once
// The small services beside the game API: configuration (build information, game configurations,
// library versions, localization uploads), activities, ad events, external events (posted with
// the service's basic credentials) and the profanity check. What they are given is kept in the
// back end's store; the build information and game configurations are also held in memory.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "loopback/LoopbackHttp.h"
#include "loopback/RecordBook.h"

namespace loopback {

class EventServices {
 public:
  EventServices(LoopbackStore& store, CallerCheck caller);
  bool Serve(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body);
  // An account's deletion: its activities and ad events are gone.
  void Forget(const std::string& accountId);

  void SetGameConfig(const std::string& tag, const std::string& dataJson);
  // The basic credentials the external-event service takes for posting; until they are set it
  // takes none, and every post is refused.
  void SetExternalEventCredentials(const std::string& user, const std::string& password);

 private:
  CallerCheck caller_;
  RecordBook book_;
  std::mutex mutex_;
  std::map<std::string, ordered_json> builds_;   // identifying key -> BuildInfo
  std::map<std::string, ordered_json> configs_;  // tag -> data
  std::optional<std::string> externalAuthorization_;  // the "Authorization" it takes

  bool Configuration(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body);
  bool Activities(const httplib::Request& req, httplib::Response& res, const std::string& path);
  bool AdEvents(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body);
  bool ExternalEvents(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body);
  bool Profanity(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body);
};

}  // namespace loopback
