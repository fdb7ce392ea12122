/*
 * Records one start both as typed fields, which the console echo reads, and as text in Data. A
 * failure has severity "ERROR" and so is flushed early.
 */
#pragma once
// The outcome of one SDK's start.
#include <string>

#include "kit/qa/LogMessage.h"

namespace kit {

class SdkInitMessage : public LogMessage {
public:
    // The base is built first, so Data copies sdk and error before they are moved into the fields.
    SdkInitMessage(std::string sdk, bool succeeded, std::string error)
        : LogMessage("SDK_INIT", {{"sdk", sdk}, {"success", std::string(succeeded ? "true" : "false")}, {"errorMessage", error}}),
          sdkType(std::move(sdk)),
          success(succeeded),
          errorMessage(std::move(error)) {}

    const std::string sdkType;
    const bool success;
    const std::string errorMessage;

    std::string Category() const override { return "SDK"; }
    std::string Severity() const override { return success ? "INFO" : "ERROR"; }
    std::string Description() const override {
        return success ? sdkType + " init succeeded" : sdkType + " init failed: " + errorMessage;
    }
};

}  // namespace kit
