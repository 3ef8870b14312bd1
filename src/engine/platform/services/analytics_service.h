#pragma once

#include <variant>

#include "engine/platform/services/ad_service.h"

namespace merinth {

struct AnalyticsSettings {
    std::string apiKey;
    bool crashReporting = false;
    bool dataSending = false;
    Seconds sessionTimeout{0};
    bool locationTracking = false;
    bool logging = false;
    bool firstActivationIsUpdate = false;
};

/// What one advertisement impression earned.
struct AdRevenue {
    std::string network;
    double amount = 0;
    std::string currency;
    std::string placementId;
    AdFormat format = AdFormat::Interstitial;
};

/// Where events and the user's profile are reported. It takes nothing before Activate.
class AnalyticsService : public Component {
public:
    using Attribute = std::variant<bool, double, std::string>;

    virtual void Activate(const AnalyticsSettings& settings) = 0;
    /// `parametersJson` is a JSON object, or empty.
    virtual void ReportEvent(const std::string& name, const std::string& parametersJson) = 0;
    virtual void SetAttribute(const std::string& name, const Attribute& value) = 0;
    virtual void AddToCounter(const std::string& name, double delta) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SendBuffer() = 0;
};

}  // namespace merinth
