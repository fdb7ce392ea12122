/*
 * Turns the kit's event parameters into SDK parameters and sends them, together with consent,
 * collection and user properties. The key and map overloads of LogEvent feed the vector overload,
 * which converts through ToSdkParameter and hands a span to the overload that logs and sends. The
 * name-only overload goes straight to the SDK. Event and user property calls turn SDK exceptions
 * into error lines, while the consent and collection calls let them through. No state is kept
 * between calls.
 */
#include "kit/analytics/FirebaseAnalyticsAdapter.h"

#include <fmt/format.h>

#include "kit/core/ZelvoLogger.h"
#include "platform/Analytics.h"

namespace kit {
namespace {

// Builds the text for the log line: level = 3 and mode = hard give "level=3, mode=hard".
std::string Describe(std::span<const SdkParameter> parameters) {
    if (parameters.empty()) return "no params";
    std::string out;
    for (const SdkParameter& p : parameters) {
        // A written parameter leaves at least its "=", so an empty string here means the first
        // one.
        if (!out.empty()) out += ", ";
        out += p.name + "=" + std::visit([](const auto& v) { return fmt::format("{}", v); }, p.value);
    }
    return out;
}

const char* Word(bool b) { return b ? "True" : "False"; }

}  // namespace

SdkParameter FirebaseAnalyticsAdapter::ToSdkParameter(const EventParameter& p) {
    // std::visit needs an overload for each kind a RemoteValue can hold. The SDK value has no
    // boolean or null, so true becomes the whole number 1 and null a text.
    struct {
        platform::AnalyticsValue operator()(std::monostate) const { return std::string("null"); }
        platform::AnalyticsValue operator()(bool b) const { return int64_t{b ? 1 : 0}; }
        platform::AnalyticsValue operator()(int64_t i) const { return i; }
        platform::AnalyticsValue operator()(double d) const { return d; }
        platform::AnalyticsValue operator()(const std::string& s) const { return s; }
    } visitor;
    return SdkParameter{p.name, std::visit(visitor, p.value)};
}

void FirebaseAnalyticsAdapter::LogEvent(std::string_view eventName) {
    try {
        platform::Analytics::LogEvent(eventName);
    } catch (const std::exception& e) {
        ZelvoLogger::LogError(fmt::format("Failed to log event '{}': {}", eventName, e.what()));
    }
}

void FirebaseAnalyticsAdapter::LogEvent(std::string_view eventName, std::span<const SdkParameter> parameters) {
    if (eventName.empty()) {
        ZelvoLogger::LogError("[AnalyticsService] Event name cannot be null or empty");
        return;
    }
    // Written before the SDK call, so the line also appears for an event that the SDK then
    // refuses.
    ZelvoLogger::Log("\xF0\x9F\x93\x8A Analytics: " + std::string(eventName) + " (" + Describe(parameters) + ")");
    try {
        platform::Analytics::LogEvent(eventName, parameters);
    } catch (const std::exception& e) {
        ZelvoLogger::LogError(fmt::format("[AnalyticsService] Failed to log event '{}': {}", eventName, e.what()));
    }
}

void FirebaseAnalyticsAdapter::LogEvent(std::string_view eventName, const std::vector<EventParameter>& parameters) {
    // The span overload makes the same check; testing here saves converting parameters that would
    // be dropped.
    if (eventName.empty()) {
        ZelvoLogger::LogError("[AnalyticsService] Event name cannot be null or empty");
        return;
    }
    std::vector<SdkParameter> sdk;
    sdk.reserve(parameters.size());
    for (const EventParameter& p : parameters) sdk.push_back(ToSdkParameter(p));
    // The span only borrows from the local vector, which lives until this call returns.
    LogEvent(eventName, std::span<const SdkParameter>(sdk));
}

void FirebaseAnalyticsAdapter::LogEvent(FirebaseEventKeys key, const std::vector<EventParameter>& parameters) {
    // A key outside the enum gives an empty name, which the next overload refuses with an error
    // line.
    LogEvent(ToString(key), parameters);
}

void FirebaseAnalyticsAdapter::LogEvent(std::string_view eventName, const std::map<std::string, RemoteValue>& parameters) {
    std::vector<EventParameter> pairs;
    // A map is walked in key order, so the parameters go out sorted by name.
    for (const auto& [name, value] : parameters) pairs.push_back({name, value});
    LogEvent(eventName, pairs);
}

void FirebaseAnalyticsAdapter::SetConsent(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization) {
    using T = platform::Analytics::ConsentType;
    platform::Analytics::SetConsent({{T::AnalyticsStorage, analyticsStorage},
                                     {T::AdStorage, adStorage},
                                     {T::AdUserData, adUserData},
                                     {T::AdPersonalization, adPersonalization}});
    // Reached only when the SDK call returned, so the line stands for consent that was handed
    // over.
    ZelvoLogger::Log(fmt::format("[ZelvoSdkCheck] Firebase consent mode: analyticsStorage={} adStorage={} ", Word(analyticsStorage),
                                 Word(adStorage)) +
                     fmt::format("adUserData={} adPersonalization={}", Word(adUserData), Word(adPersonalization)));
}

void FirebaseAnalyticsAdapter::SetCollectionEnabled(bool enabled) {
    platform::Analytics::SetAnalyticsCollectionEnabled(enabled);
    ZelvoLogger::Log(fmt::format("[ZelvoSdkCheck] Firebase analytics collection: enabled={}", Word(enabled)));
}

void FirebaseAnalyticsAdapter::SetUserProperty(std::string_view propertyName, std::string_view value) {
    try {
        platform::Analytics::SetUserProperty(propertyName, value);
        // Unlike the event line, this one follows the SDK call, so a failure leaves just the error
        // line.
        ZelvoLogger::Log("\xF0\x9F\x91\xA4 User Property: " + std::string(propertyName) + " = " + std::string(value));
    } catch (const std::exception& e) {
        ZelvoLogger::LogError(fmt::format("[AnalyticsService] Failed to set user property '{}': {}", propertyName, e.what()));
    }
}

}  // namespace kit
