#pragma once

#include "engine/platform/services/analytics_service.h"

namespace merinth {

/// The names of the events that are reported only once and already have been.
struct UsedEventsList {
    std::vector<std::string> EventsName;
};

/// The one door to the analytics service. Its node stays inactive, and so it has no instance, until the player has
/// given consent.
class CollectAnalytics : public Component, public Singleton<CollectAnalytics> {
public:
    enum class CollectType { Once, Infinity };
    enum class AttributeType { Bool, Number, String, CounterInt, CounterFloat };

    using Value = std::variant<bool, int, float, std::string>;
    /// Reported in this order.
    using Parameters = std::vector<std::pair<std::string, Value>>;

    void Initialize();

    void LogEvent(const std::string& name, bool sendImmediately = false,
                  CollectType collectType = CollectType::Infinity);
    /// This form reports its value as a text, whatever its type.
    void LogEvent(const std::string& name, const std::string& parameter, const Value& value, bool sendImmediately,
                  CollectType collectType);
    void LogEvent(const std::string& name, const std::string& first, const Value& firstValue, const std::string& second,
                  const Value& secondValue, bool sendImmediately, CollectType collectType);
    void LogEvent(const std::string& name, const Parameters& parameters, bool sendImmediately, CollectType collectType);

    void LogUserCustomAttribute(const std::string& name, const Value& value, AttributeType type);
    void AdRevenueLogEvent(const AdRevenue& revenue);

    void SendGameStartAnalytic();
    void SendGameCompleteEvent(const std::string& levelName);
    void SendGlobalMainQuestsProgress(int step);
    void SendGlobalMainQuestsComplete(int step);

    Ref<AnalyticsService> service;
    UsedEventsList usedEventsLists;
    bool collectAdRevenue = true;
    std::string analyticsApiKey;

private:
    bool PassesOnceGate(const std::string& name, CollectType collectType);
    void Report(const std::string& name, const std::string& parametersJson, bool sendImmediately);
    void ReportAppOpen();
};

}  // namespace merinth
