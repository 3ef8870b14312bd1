/*
 * Turns one level run into analytics parameters or JSON text, and reads that text back. A single
 * walk over the fields serves all these directions, so names and order are set in one place.
 * During play, Store and SetLevelRunning leave a record and a flag in the settings;
 * ReportUnfinishedLevel later reads both and sends the event if the flag is still 1.
 */
#include "toolkit/analytics/level_finish_event.h"

#include "engine/core/json.h"
#include "engine/platform/settings.h"

namespace merinth {

namespace {

constexpr const char* kStoredRecord = "Finish_Leave_Event";
constexpr const char* kIsLevelRunning = "LEVEL_NOW_PLAY";

// `event` binds to a const or a mutable record, so the same list serves for reading and for
// filling in.
void VisitStartFields(auto& event, auto visit) {
    visit("level_number", event.level_number);
    visit("level_name", event.level_name);
    visit("level_count", event.level_count);
    visit("level_diff", event.level_diff);
    visit("level_loop", event.level_loop);
    visit("level_random", event.level_random);
    visit("level_type", event.level_type);
}

/// The last field has one name in the stored record and another in the report.
void VisitAllFields(auto& event, const char* continueName, auto visit) {
    // The visitor is copied here, so it must hold its target by reference, as the lambdas below
    // do.
    VisitStartFields(event, visit);
    visit("result", event.result);
    visit("time", event.time);
    visit("progress", event.progress);
    visit(continueName, event.level_continue);
}

}  // namespace

CollectAnalytics::Parameters LevelFinishEvent::StartParameters() const {
    CollectAnalytics::Parameters parameters;
    VisitStartFields(*this, [&](const char* name, const auto& value) { parameters.emplace_back(name, value); });
    return parameters;
}

CollectAnalytics::Parameters LevelFinishEvent::FinishParameters() const {
    CollectAnalytics::Parameters parameters;
    VisitAllFields(*this, "continue", [&](const char* name, auto& value) { parameters.emplace_back(name, value); });
    return parameters;
}

std::string LevelFinishEvent::ToJson() const {
    Json json;
    VisitAllFields(*this, "level_continue", [&](const char* name, const auto& value) { json[name] = value; });
    return JsonText(json);
}

std::optional<LevelFinishEvent> LevelFinishEvent::FromJson(std::string_view json) {
    const Json parsed = ParseJson(json);
    if (!parsed.is_object()) return std::nullopt;
    LevelFinishEvent event;
    // T follows the field's own type, so each member is read as an int or a string without a
    // second list.
    VisitAllFields(event, "level_continue",
                   [&]<class T>(const char* name, T& value) { value = JsonMember<T>(parsed, name); });
    return event;
}

void LevelFinishEvent::Store() const {
    Settings::SetString(kStoredRecord, ToJson());
}

void LevelFinishEvent::SetLevelRunning(bool isRunning) {
    Settings::SetInt(kIsLevelRunning, isRunning);
}

void LevelFinishEvent::ReportUnfinishedLevel() {
    if (Settings::GetInt(kIsLevelRunning) != 1) return;
    Log::Info("Send Game Close Level Event");
    if (const auto event = FromJson(Settings::GetString(kStoredRecord)))
        CollectAnalytics::Instance()->LogEvent("level_finish", event->FinishParameters(), true,
                                               CollectAnalytics::CollectType::Infinity);
    // Cleared even if the record could not be read, so one closed run is not taken up again.
    SetLevelRunning(false);
}

}  // namespace merinth
