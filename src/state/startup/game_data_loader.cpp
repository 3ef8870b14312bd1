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

/// Applies the numbers, and gives the versions that this store accepts; nothing once a record is malformed.
std::optional<std::vector<std::string>> ReadRecords(const std::string& text) {
    const std::pair<std::string_view, int&> numbers[] = {
        {"Interstitial Counter", Provider::Instance()->interstitialCounter},
        {"Google Review Method", Common::Instance()->googleReviewMethod},
        {"App Review Style", Common::Instance()->appReviewStyle},
    };
    std::vector<std::string> versions;
    for (const std::string& record : Split(text, '~')) {
        if (Contains(record, StoreKey())) {
            const std::optional<std::string> list = GameDataLoader::GetStringValueFromParam(record);
            if (!list) return std::nullopt;
            versions = Split(*list, '|');
        }
        for (const auto& [key, number] : numbers) {
            if (!Contains(record, key)) continue;
            const std::optional<int> value = GameDataLoader::GetIntValueFromParam(record);
            if (!value) return std::nullopt;
            number = *value;
        }
    }
    return versions;
}

}  // namespace

std::optional<std::string> GameDataLoader::GetStringValueFromParam(std::string_view record) {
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
    if (!versions) return Log::Warning("[MERINTH][X] The game data has a malformed record");

    _loadProcessWork = false;
    if (std::ranges::count(*versions, Device::Version())) {
        EventAfterSuccessDataLoad.Invoke();
        Log::Info("[MERINTH] Application have actual version");
    } else {
        SetActive("NewVersionInformer", true);
        Log::Info("[MERINTH] Application need update");
    }
}

void GameDataLoader::GiveUp() {
    StopAllRoutines();
    Provider::Instance()->GetDateTime(kDateLimitAfterGivingUp);
    SetColor(Require<StartScene>().loadingSlider->GetNode(), "Frame", kGaveUpTint);
    _loadProcessWork = false;
    Log::Info("[MERINTH][X] Error get server data, start check date time through PROVIDER");
}

}  // namespace merinth
