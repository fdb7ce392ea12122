#pragma once
// The back-end requests of the kit's start (registration, session, profile, user tag,
// geolocation), each from its sending to its end, so that a short run can wait until they have
// ended and tell how each did. Thread-safe; a name sent again counts again.
#include <string>
#include <vector>

namespace kit {

class StartRequests {
public:
    struct Entry {
        std::string name;
        int pending = 0;
        bool answered = false;  // the last one that ended was answered
        std::string failure;    // why the last one that ended failed, when it did
    };

    // The back-end facade's start (the registration, then the services that send the others),
    // from its beginning to its end: requests it has yet to send count as pending meanwhile.
    static void FacadeStartBegun();
    static void FacadeStartEnded();

    static void Sent(const std::string& name);
    static void Answered(const std::string& name);
    static void Failed(const std::string& name, const std::string& reason);
    static bool AnyPending();  // a request, or the facade's start, has not ended
    static std::vector<Entry> Entries();  // in the order first sent
    // One line: each request and how it ended ("registration answered, profile failed (...)").
    static std::string Summary();
    static void Reset();
};

// One request of the start, for code that may leave by an exception: it counts as failed unless
// Answered() or Failed() told its end first.
class StartRequest {
public:
    explicit StartRequest(std::string name) : name_(std::move(name)) { StartRequests::Sent(name_); }
    ~StartRequest() {
        if (!ended_) StartRequests::Failed(name_, "it ended without an answer");
    }
    StartRequest(const StartRequest&) = delete;
    StartRequest& operator=(const StartRequest&) = delete;
    void Answered() {
        if (!ended_) StartRequests::Answered(name_);
        ended_ = true;
    }
    void Failed(const std::string& reason) {
        if (!ended_) StartRequests::Failed(name_, reason);
        ended_ = true;
    }

private:
    std::string name_;
    bool ended_ = false;
};

}  // namespace kit
