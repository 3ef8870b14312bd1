/*
 * Turns the game's events, attributes and ad revenue into calls on the AnalyticsService. The
 * LogEvent forms pass through PassesOnceGate, which drops a Once event whose name is already in
 * the stored list, and end in Report. Initialize must come first, because it reads that list back
 * and activates the service. The count of app opens is kept apart from the list, in settings of
 * its own.
 */
#include "toolkit/analytics/collect_analytics.h"

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/platform/settings.h"
#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(CollectAnalytics, Component) {
    FIELDS(service, collectAdRevenue, analyticsApiKey);
}

namespace {

constexpr const char* kUsedEvents = "USED_EVENTS";
constexpr const char* kUsedEventsMember = "EventsName";
constexpr const char* kWasOpened = "FIRST_APP_OPEN";
constexpr const char* kOpenNumber = "APP_OPEN_TOTAL";
constexpr Seconds kSessionTimeout{300};
constexpr float kAppOpenDelay = 1.2f;

std::string TextOf(const CollectAnalytics::Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return BoolText(*flag);
    return std::visit([](const auto& held) { return ToText(held); }, value);
}

// Takes a float or an int; a bool or a string makes std::get throw std::bad_variant_access.
double NumberOf(const CollectAnalytics::Value& value) {
    if (const float* real = std::get_if<float>(&value)) return *real;
    return std::get<int>(value);
}

}  // namespace

void CollectAnalytics::Initialize() {
    // Read before any event can be logged: with an empty list, Once events would go out again and
    // the next save would overwrite the stored names.
    const Json stored = ParseJson(Settings::GetString(kUsedEvents));
    usedEventsLists.EventsName = JsonMember<std::vector<std::string>>(stored, kUsedEventsMember);
    GetNode().Show();
    service->Activate(
        {.apiKey = analyticsApiKey, .crashReporting = true, .dataSending = true, .sessionTimeout = kSessionTimeout});
}

void CollectAnalytics::LogEvent(const std::string& name, bool sendImmediately, CollectType collectType) {
    if (!PassesOnceGate(name, collectType)) return;
    if (collectType == CollectType::Once) Log::Info("Send Once Analytic Event: {}", name);
    Report(name, "", sendImmediately);
}

void CollectAnalytics::LogEvent(const std::string& name, const std::string& parameter, const Value& value,
                                bool sendImmediately, CollectType collectType) {
    // The gate is left to the form called here; passing it twice would make a Once event block
    // itself. As the value becomes text, step 3 goes out as "3", whereas the Parameters form keeps
    // it a number.
    LogEvent(name, {{parameter, TextOf(value)}}, sendImmediately, collectType);
}

void CollectAnalytics::LogEvent(const std::string& name, const std::string& first, const Value& firstValue,
                                const std::string& second, const Value& secondValue, bool sendImmediately,
                                CollectType collectType) {
    LogEvent(name, {{first, firstValue}, {second, secondValue}}, sendImmediately, collectType);
}

void CollectAnalytics::LogEvent(const std::string& name, const Parameters& parameters, bool sendImmediately,
                                CollectType collectType) {
    if (!PassesOnceGate(name, collectType)) return;
    Json json = Json::object();
    for (const auto& [parameter, value] : parameters)
        json[parameter] = std::visit([](const auto& held) { return Json(held); }, value);
    Report(name, JsonText(json), sendImmediately);
}

void CollectAnalytics::LogUserCustomAttribute(const std::string& name, const Value& value, AttributeType type) {
    switch (type) {
        // The value must really hold a bool here, or std::get throws; `type` chooses the call and
        // does not convert to bool.
        case AttributeType::Bool: return service->SetAttribute(name, std::get<bool>(value));
        case AttributeType::Number: return service->SetAttribute(name, NumberOf(value));
        case AttributeType::String: return service->SetAttribute(name, TextOf(value));
        case AttributeType::CounterInt:
        // Counters take an increment, not a total: one more watched ad is passed as 1.
        case AttributeType::CounterFloat: return service->AddToCounter(name, NumberOf(value));
    }
}

void CollectAnalytics::AdRevenueLogEvent(const AdRevenue& revenue) {
    if (collectAdRevenue) service->ReportAdRevenue(revenue);
}

void CollectAnalytics::SendGameStartAnalytic() {
    // The delay also covers the counting, so an open is counted when its report is made, not when
    // it is asked for.
    After(kAppOpenDelay, [this] { ReportAppOpen(); });
}

void CollectAnalytics::SendGameCompleteEvent(const std::string& levelName) {
    LogEvent("game_complete", "level_name", levelName, true, CollectType::Infinity);
}

void CollectAnalytics::SendGlobalMainQuestsProgress(int step) {
    LogEvent("global_main_quests_progress", "quest_number", step, true, CollectType::Infinity);
}

void CollectAnalytics::SendGlobalMainQuestsComplete(int step) {
    LogEvent("global_main_quests_full_complete", "quest_number", step, true, CollectType::Infinity);
}

bool CollectAnalytics::PassesOnceGate(const std::string& name, CollectType collectType) {
    if (collectType != CollectType::Once) return true;
    std::vector<std::string>& used = usedEventsLists.EventsName;
    // Only the name decides, so a Once event with the same name but other parameters is dropped as
    // well.
    if (std::ranges::count(used, name)) return false;
    // Recorded and saved before the caller reports, so a run that ends in between loses the event
    // instead of sending it twice.
    used.push_back(name);
    Settings::SetString(kUsedEvents, JsonText({{kUsedEventsMember, used}}));
    return true;
}

void CollectAnalytics::Report(const std::string& name, const std::string& parametersJson, bool sendImmediately) {
    service->ReportEvent(name, parametersJson);
    // Without this the event is left in the service's buffer, to go out when the service sends it.
    if (sendImmediately) service->SendBuffer();
}

void CollectAnalytics::ReportAppOpen() {
    // On the first open nothing is stored, so the number is 1; Game_First_Open goes out without it
    // and 2 is saved. The second open reports open_number 2 and saves 3.
    const int openNumber = Settings::GetInt(kOpenNumber, 1);
    if (Settings::GetInt(kWasOpened) != 0) {
        LogEvent("Game_Open", {{"open_number", openNumber}}, true, CollectType::Infinity);
    } else {
        // Once guards this event a second time: if its name is already listed, nothing is sent,
        // yet the flag below is still set and the open still counted.
        LogEvent("Game_First_Open", true, CollectType::Once);
        Settings::SetInt(kWasOpened, 1);
    }
    // At the largest int the count stays where it is instead of overflowing.
    Settings::SetInt(kOpenNumber, SaturatingAdd(openNumber, 1));
}

}  // namespace merinth
