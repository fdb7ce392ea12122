/*
 * Carries an ad event from the caller to the event log: Enqueue checks whether it may go, Enrich
 * makes a private copy with the common fields, and Send posts that copy on a background task.
 * Initialize has to finish first, since it stores the client that Send uses. The mutex guards the
 * back-end hooks, the client and the count of running posts; the hooks are copied out under it and
 * called after it is released. Errors during start-up or posting end as log lines and do not reach
 * the caller.
 */
#include "kit/ads/AdAnalyticsService.h"

#include "api/Async.h"
#include "api/JsonTree.h"
#include "api/gameapi/EventLogRestControllerApi.h"
#include "kit/ads/AdAnalyticsContext.h"
#include "kit/ads/AdAnalyticsLog.h"
#include "kit/ads/AdAnalyticsMessage.h"

namespace kit {
namespace {

constexpr const char* kZeroSession = "00000000-0000-0000-0000-000000000000";

// A missing key and a JSON null both give the fallback text; a value that is not a string is given
// as its JSON dump.
std::string Field(const api::JsonObject& payload, const std::string& key, const std::string& missing = "") {
    const api::Json* value = payload.Find(key);
    if (!value || value->IsNull()) return missing;
    return value->IsString() ? value->AsString() : value->Dump();
}

std::string DescribeEvent(const api::JsonObject& payload) {
    const std::string type = Field(payload, "type");
    if (type == "AD_LOAD_FAILED")
        return "type=AD_LOAD_FAILED adType=" + Field(payload, "adType") +
               " error=" + Field(payload, "errorMessage", "(none)");
    return "type=" + type + " adType=" + Field(payload, "adType");
}

// Made for reading, not for parsing: texts go in without quotes or escapes, so an adType of banner
// and an unknown network give {adType=banner, network=null}.
std::string DumpDict(const api::JsonObject& payload) {
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : payload) {
        if (!first) text += ", ";
        first = false;
        text += key + "=" + (value.IsNull() ? std::string("null") : value.IsString() ? value.AsString() : value.Dump());
    }
    return text + "}";
}

}  // namespace

AdAnalyticsService& AdAnalyticsService::Instance() {
    static AdAnalyticsService service;  // made once, also under concurrent first use
    return service;
}

void AdAnalyticsService::SetBackend(AdAnalyticsBackend backend) {
    std::lock_guard hold(Instance().lock_);
    Instance().backend_ = std::move(backend);
}

std::future<void> AdAnalyticsService::InitAsync() {
    // A failed start leaves the flag down, so a later call runs the whole start-up again instead
    // of skipping it.
    if (IsInitialized()) {
        AdAnalyticsLog::Info("[AdAnalytics] InitAsync: already initialized, skipping.");
        std::promise<void> done;
        done.set_value();
        return done.get_future();
    }
    AdAnalyticsLog::Info("[AdAnalytics] InitAsync: starting.");
    return api::RunAsync([this] {
        try {
            Initialize();
        } catch (...) {
            // The error stops here and the future completes normally, so a caller has to ask
            // IsInitialized to learn whether the start worked.
            AdAnalyticsLog::Warning("[AdAnalytics] InitAsync: failed, events will be dropped this launch. " +
                                    AdAnalyticsLog::Describe(std::current_exception()));
        }
    });
}

void AdAnalyticsService::Initialize() {
    AdAnalyticsBackend backend;
    {
        std::lock_guard hold(lock_);
        backend = backend_;
    }
    if (!backend.IsServicesCreated || !backend.EventLogApi || !backend.SessionId)
        throw std::logic_error("the back-end facade is not wired in");
    if (!backend.IsServicesCreated()) {
        AdAnalyticsLog::Info("[AdAnalytics] InitAsync: waiting for ZelvoApi.ServicesCreated...");
        // Blocks the worker thread until the notice arrives; the client is fetched only after
        // that.
        WaitForServices();
    }
    auto api = backend.EventLogApi();
    if (!api) throw std::runtime_error("no event-log client");
    // A session that is already open is reused. CreateSession is needed only on the other path,
    // which is why it is not among the hooks checked at the top.
    if (backend.SessionId() == kZeroSession) {
        AdAnalyticsLog::Info("[AdAnalytics] InitAsync: creating session...");
        if (!backend.CreateSession) throw std::logic_error("no session creation");
        backend.CreateSession();
        AdAnalyticsLog::Info("[AdAnalytics] InitAsync: session created, id=" + backend.SessionId());
    } else {
        AdAnalyticsLog::Info("[AdAnalytics] InitAsync: reusing existing session id=" + backend.SessionId());
    }
    {
        std::lock_guard hold(lock_);
        eventLogApi_ = std::move(api);
    }
    // Raised last, so a thread that sees the flag set also finds the client in place.
    initialized_.store(true, std::memory_order_seq_cst);
    AdAnalyticsLog::Info("[AdAnalytics] InitAsync: ready.");
}

void AdAnalyticsService::WaitForServices() {
    std::function<void(std::function<void()>)> when;
    {
        std::lock_guard hold(lock_);
        when = backend_.WhenServicesCreated;
    }
    if (!when) throw std::logic_error("no services-created notice");
    // The promise and the flag are shared with the callback, because the facade may still hold it
    // after this method has returned. A second set_value would throw, so call_once lets only the
    // first notice through.
    auto created = std::make_shared<std::promise<void>>();
    auto once = std::make_shared<std::once_flag>();
    auto future = created->get_future();
    when([created, once] { std::call_once(*once, [&] { created->set_value(); }); });
    future.wait();
}

void AdAnalyticsService::LogEvent(std::shared_ptr<const AdAnalyticsMessage> message) {
    Enqueue("LogEvent", std::nullopt, message);
}

void AdAnalyticsService::LogCustomEvent(const std::string& indexName,
                                        std::shared_ptr<const AdAnalyticsMessage> message) {
    Enqueue("LogCustomEvent", indexName, message);
}

void AdAnalyticsService::Enqueue(const char* method, const std::optional<std::string>& indexName,
                                 const std::shared_ptr<const AdAnalyticsMessage>& message) {
    // The switch and the context provider are foreign code that may throw; whatever they or the
    // steps below throw is logged under the public method's name.
    try {
        if (!message) {
            AdAnalyticsLog::Info("[AdAnalytics] LogEvent: dropped (null message)");
            return;
        }
        if (!IsInitialized()) {
            AdAnalyticsLog::Info("[AdAnalytics] LogEvent: dropped (not initialized) type=" + message->LogType());
            return;
        }
        // An empty getter counts as switched off, just like one that answers false.
        if (!LoggingEnabledGetter || !LoggingEnabledGetter()) {
            AdAnalyticsLog::Info("[AdAnalytics] LogEvent: dropped (kill switch off) type=" + message->LogType());
            return;
        }
        auto payload = Enrich(*message);
        AdAnalyticsLog::Info("[AdAnalytics] LogEvent: queueing type=" + message->LogType() +
                             " payload=" + DumpDict(*payload));
        Send(indexName, std::move(payload));
    } catch (...) {
        AdAnalyticsLog::SafeFail(method, std::current_exception());
    }
}

std::shared_ptr<api::JsonObject> AdAnalyticsService::Enrich(const AdAnalyticsMessage& message) const {
    // Works on a copy, so the shared message stays unchanged and can be logged again.
    auto payload = std::make_shared<api::JsonObject>(message.LogData());
    AdAnalyticsBackend backend;
    {
        std::lock_guard hold(lock_);
        backend = backend_;
    }
    (*payload)["type"] = api::Json::String(message.LogType());
    (*payload)["time"] = api::Json::String(message.LogTime().ToIso());
    (*payload)["session_id"] = api::Json::String(backend.SessionId ? backend.SessionId() : kZeroSession);
    // The context may be missing in two ways, no provider or a provider with nothing to give; the
    // event is then sent without it.
    if (ContextProvider) {
        const std::optional<api::JsonObject> context = ContextProvider();
        if (context) AdAnalyticsContext::Merge(payload.get(), &*context);
    }
    return payload;
}

void AdAnalyticsService::Send(std::optional<std::string> indexName, std::shared_ptr<api::JsonObject> payload) {
    std::shared_ptr<api::gameapi::IEventLogRestControllerApiAsync> api;
    {
        std::lock_guard hold(lock_);
        api = eventLogApi_;
        // Counted before the task starts, so WaitForSends cannot slip through between queueing and
        // posting. The task gets its own reference to the client, which therefore outlives a reset
        // of the member.
        ++sending_;
    }
    const std::string label = DescribeEvent(*payload);
    AdAnalyticsLog::Info(std::string("[AdAnalytics] SendAsync: POST ") + (indexName ? "CustomIndex " : "IndexAdEvent ") +
                         label);
    api::RunAsync([this, api, indexName, payload, label] {
        try {
            // The get call waits for the answer, so the OK line is written only after it, and an
            // error thrown there lands in the catch below.
            if (indexName)
                api->IndexEventAsync(*indexName, payload, {}).get();
            else
                api->IndexAdEventAsync(payload, {}).get();
            AdAnalyticsLog::Info("[AdAnalytics] SendAsync: POST OK " + label);
        } catch (...) {
            AdAnalyticsLog::Warning("[AdAnalytics] SendAsync: POST failed " + label + " " +
                                    AdAnalyticsLog::Describe(std::current_exception()));
        }
        // Stands after the try block so that it follows success and failure alike; a post that
        // skipped it would leave WaitForSends blocked.
        SendDone();
    });
}

void AdAnalyticsService::SendDone() {
    std::lock_guard hold(lock_);
    --sending_;
    idle_.notify_all();
}

void AdAnalyticsService::WaitForSends() {
    std::unique_lock hold(lock_);
    // The count is tested again at each wake-up, so one finished post among several does not end
    // the wait, and a post started meanwhile prolongs it.
    idle_.wait(hold, [this] { return sending_ == 0; });
}

void AdAnalyticsService::ResetForTests() {
    AdAnalyticsService& service = Instance();
    // Has to come before the lock: WaitForSends and each finishing post take the same mutex, which
    // is not recursive.
    service.WaitForSends();
    std::lock_guard hold(service.lock_);
    service.initialized_.store(false);
    service.backend_ = {};
    service.eventLogApi_.reset();
    LoggingEnabledGetter = [] { return true; };
    ContextProvider = {};
}

}  // namespace kit
