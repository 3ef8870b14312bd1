/*
 * Fetches the remote settings and decides from them how the start goes on. LoadPROCESS downloads
 * the text, and TakeSettings has ReadRecords store its numbers and return the app versions listed
 * for this platform: if the running version is among them, EventAfterSuccessDataLoad is raised,
 * otherwise NewVersionInformer is shown. A failed request raises EventIfErrorDataLoad. While
 * _loadProcessWork is set, Update counts _timerForLoad down, and at zero GiveUp ends the wait and
 * asks the provider for the date.
 */
#include "state/startup/game_data_loader.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/scene/declare.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "state/common.h"
#include "state/player/provider.h"
#include "state/startup/application_common_data.h"
#include "state/startup/start_scene.h"

namespace merinth {

COMPONENT(GameDataLoader, Component) {
    FIELDS(EventAfterSuccessDataLoad, EventIfErrorDataLoad);
    OPERATIONS(StartLoadGameData);
}

namespace {

constexpr float kDateLimitAfterGivingUp = 10;
constexpr Color kGaveUpTint{0, 1, 0, 1};

std::string_view StoreKey() {
    switch (Device::Kind()) {
        case PlatformKind::Android: return "Google Play";
        case PlatformKind::iOS: return "iOS AppStore";
        default: return "Standalone";
    }
}

}  // namespace

// On Android, "Google Play:1.4|1.5~Interstitial Counter:3" returns 1.4 and 1.5 and sets
// interstitialCounter to 3. Without a record for the store the list is empty, which differs from
// the nullopt of a malformed text. Numbers are stored as they are met, so those before a malformed
// record stay changed.
std::optional<std::vector<std::string>> GameDataLoader::ReadRecords(const std::string& text) {
    const std::pair<std::string_view, int&> numbers[] = {
        {"Interstitial Counter", Provider::Instance()->interstitialCounter},
        {"Google Review Method", Common::Instance()->googleReviewMethod},
        {"App Review Style", Common::Instance()->appReviewStyle},
    };
    const std::vector<std::string> records = Split(text, '~');
    std::vector<std::string> versions;
    for (size_t place = 0; place < records.size(); ++place) {
        const std::string& record = records[place];
        const auto malformed = [place](std::string_view key, std::string_view wanted) {
            Log::Warning("[MERINTH][X] The game data's record {} names \"{}\" but has no {}", place + 1, key, wanted);
            return std::nullopt;
        };
        if (Contains(record, StoreKey())) {
            const std::optional<std::string> list = GameDataLoader::GetStringValueFromParam(record);
            if (!list) return malformed(StoreKey(), "list of versions");
            versions = Split(*list, '|');
        }
        for (const auto& [key, number] : numbers) {
            if (!Contains(record, key)) continue;
            const std::optional<int> value = GameDataLoader::GetIntValueFromParam(record);
            if (!value) return malformed(key, "whole number");
            number = *value;
        }
    }
    return versions;
}

std::optional<std::string> GameDataLoader::GetStringValueFromParam(std::string_view record) {
    // Only the piece between the first and second colon counts: "a:b:c" gives "b".
    const std::vector<std::string> pieces = Split(record, ':');
    return pieces.size() > 1 ? std::optional(pieces[1]) : std::nullopt;
}

std::optional<int> GameDataLoader::GetIntValueFromParam(std::string_view record) {
    return ParseInt(GetStringValueFromParam(record).value_or(""));
}

void GameDataLoader::Update() {
    if (!_loadProcessWork) return;
    _timerForLoad -= Time::Delta();
    if (_timerForLoad <= 0) GiveUp();
}

Routine GameDataLoader::LoadPROCESS() {
    // Starts the countdown in Update; each way out that settles the start must clear it, or GiveUp
    // would still follow.
    _loadProcessWork = true;
    const std::string url = ApplicationCommonData::GetGameDataURL();
    const HttpRequest request(url);
    while (!request.IsDone()) co_await NextFrame();
    if (request.Succeeded()) co_return TakeSettings(request.Text());

    // A game without an address is meant to start offline.
    Log::Write(url.empty() ? Log::Kind::Info : Log::Kind::Error,
               fmt::format("[MERINTH][X] Error load game data (Error:{})", request.Error()));
    EventIfErrorDataLoad.Invoke();
    _loadProcessWork = false;
}

// A malformed text counts as no answer: the start goes on when the wait runs out.
void GameDataLoader::TakeSettings(const std::string& text) {
    const auto versions = ReadRecords(text);
    if (!versions) return;

    _loadProcessWork = false;
    // The version must equal a listed one exactly; a newer one that is not listed also counts as
    // needing an update.
    if (std::ranges::count(*versions, Device::Version())) {
        EventAfterSuccessDataLoad.Invoke();
        Log::Info("[MERINTH] Application have actual version");
    } else {
        SetActive("NewVersionInformer", true);
        Log::Info("[MERINTH] Application need update");
    }
}

void GameDataLoader::GiveUp() {
    // Ends LoadPROCESS first, so that a late answer can no longer raise an event or show the
    // informer.
    StopAllRoutines();
    Provider::Instance()->GetDateTime(kDateLimitAfterGivingUp);
    SetColor(Require<StartScene>().loadingSlider->GetNode(), "Frame", kGaveUpTint);
    _loadProcessWork = false;
    Log::Info("[MERINTH][X] Error get server data, start check date time through PROVIDER");
}

}  // namespace merinth
