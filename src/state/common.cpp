/*
 * Loads the device settings at start and offers shared helpers for sounds, colours, dates and time
 * texts. Start launches LoadGameSettings, which fills in missing values first and then calls
 * ApplyStoredSettings to pass them to the mixer, screen and graphics. The settings store is the
 * shared state between these steps, so defaults must be written before they are applied. The time
 * texts all cut their input to whole seconds through one helper.
 */
#include "state/common.h"

#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/render/graphics.h"
#include "engine/scene/declare.h"
#include "engine/scene/world.h"
#include "state/ads/ad_skipper_panel.h"
#include "state/startup/application_common_data.h"
#include "toolkit/localisation/localizator.h"
#include "toolkit/velm_common.h"

namespace merinth {
namespace {

constexpr int kHoursAndMinutesText = 420;
constexpr int kStrongDeviceCores = 8;

// Drops the fraction and turns negative time into 0, so a timer that has just run out shows zeros.
int WholeSeconds(float seconds) {
    return std::max(CutToInt(seconds), 0);
}

// The translated text holds the $hour and $min marks, so each language sets its own word order.
// Hours wrap at 24: 90000 seconds are 1500 minutes, or 25 hours, and show as 1 hour and 0 minutes.
// A minuteDigits of 2 pads 2 minutes to "02".
std::string TimeSpanText(float seconds, int minuteDigits) {
    const int minutes = WholeSeconds(seconds) / 60;
    return ReplaceAll(
        ReplaceAll(VELMLocalizator::GetText(kHoursAndMinutesText), "$hour", std::to_string(minutes / 60 % 24)), "$min",
        fmt::format("{:0{}}", minutes % 60, minuteDigits));
}

// Counts from 1 on 1 January, so 1 February is 32. In a leap year, dates after February are one
// higher.
int LocalDayOfYear() {
    using namespace std::chrono;
    const sys_days today = floor<days>(Device::LocalNow());
    return static_cast<int>((today - sys_days(year_month_day(today).year() / January / 1)).count()) + 1;
}

void StoreFirstStartSettings() {
    const bool isStrong = Device::Cores() >= kStrongDeviceCores;
    Settings::SetInt("MobileResolution", isStrong ? 8 : 7);
    Settings::SetInt("FPS", isStrong ? 40 : 30);
    Settings::SetInt("GRAPHIC_LEVEL", isStrong ? 1 : 0);
}

}  // namespace

COMPONENT(Common, Component) {
    FIELDS(arrowFab, arrowExplosionFab, dmgFx, dmgCritFx, deathFx, dmgInformerFab, dodgeFx, controlInverseInformer,
           expItem, goldItem, diamondsItem, energyItem, expToPlayerLevel, expToCharLevel, adSkipperPanel,
           soundDrawSword, soundDrawBow, clickSound1, clickSound2, clickSound3, clickSound4, clickBackSound1,
           clickBackSound2, clickCampaignLevel, gradeColor, applicationCommonData, googleReviewMethod, appReviewStyle,
           startMobileResolution);
}

void Common::Start() {
    Screen::KeepAwake();
    Run(LoadGameSettings());
}

Routine Common::LoadGameSettings() {
    // Stored once, so later starts read back the first screen size even if the screen then reports
    // another.
    if (Settings::GetInt("StartResolutionX") == 0) {
        Settings::SetInt("StartResolutionX", Screen::Width());
        Settings::SetInt("StartResolutionY", Screen::Height());
    }
    startMobileResolution = Vec2(Settings::GetInt("StartResolutionX"), Settings::GetInt("StartResolutionY"));
    co_await Wait(0.2f);

    // Uses -1 for "not stored", because 0 is a real value here: 1 means the first screen was at
    // least as wide as it was high, 0 that it was narrower.
    if (Settings::GetInt("settings_screen_aspect_ratio", -1) == -1)
        Settings::SetInt("settings_screen_aspect_ratio", startMobileResolution.x >= startMobileResolution.y);
    // A resolution of 0 marks a first start. The frame rate and quality are written along with it,
    // so they are not tested separately.
    if (Settings::GetInt("MobileResolution") == 0) StoreFirstStartSettings();
    ApplyStoredSettings();
}

void Common::ApplyStoredSettings() {
    SetMobileResolution(Settings::GetInt("MobileResolution", 10));
    // A missing entry counts as on, and a stored value other than 1 mutes the bus.
    for (auto [key, bus] : {std::pair{"MUSIC", Bus::Music}, {"SOUNDS", Bus::Sounds}})
        SystemOf<Mixer>().SetVolume(bus, Settings::GetInt(key, 1) == 1 ? Mixer::kFullVolume : Mixer::kMuted);

    const int frameRate = Settings::GetInt("FPS", 30);
    // Accepts 60 and 40; other stored numbers fall back to 30.
    Screen::SetFrameRateCap(frameRate == 60 || frameRate == 40 ? frameRate : 30);
    // Checked before the cast to Quality; another number leaves the current quality as it is.
    if (const int quality = Settings::GetInt("GRAPHIC_LEVEL", 1); quality == 0 || quality == 1)
        SystemOf<Graphics>().quality = static_cast<Quality>(quality);
}

void Common::SetMobileResolution(int value) {
    // 7 gives a scale of 0.7. The lower bound of 1 keeps the scale from reaching zero.
    SystemOf<Graphics>().resolutionScale = std::clamp(value, 1, 10) / 10.f;
}

void Common::PlaySound(const Sound& sound) {
    PlayOneShot(sound);
}

void Common::PlaySoundWithRandomPitch(const Sound& sound, float volume) {
    PlayOneShot(sound, volume, Random::Cosmetic().Range(0.9f, 1.1f));
}

bool Common::IsSuccesfullChance(float chancePercent) {
    return VELMCommon::IsSuccesfull(chancePercent);
}
void Common::DisableAllChildsInParent(Node& parent) {
    VELMCommon::DisableChildsInParent(parent);
}
void Common::ShowAdSkipperPanel(std::function<void()> action) const {
    adSkipperPanel->ShowAdSkipperPanel(std::move(action));
}

Color GradeColor(int grade) {
    // The clamp guards against a bad grade, not a short table: gradeColor needs an entry for each
    // grade from 0 to kHighestGrade, or at() throws.
    return Common::Instance()->gradeColor.at(std::clamp(grade, 0, GameItem::kHighestGrade));
}

// Minutes are not split into hours: 3725 seconds give "62:05".
std::string MinutesText(float seconds) {
    return fmt::format("{}:{:02}", WholeSeconds(seconds) / 60, WholeSeconds(seconds) % 60);
}
std::string HoursAndMinutesText(float seconds) {
    return TimeSpanText(seconds, 1);
}
std::string Common::GetTimeStringWithText(float time) {
    return TimeSpanText(time, 2);
}

// Hours run on past a day, unlike in the worded texts: 90000 seconds give "25:00:00".
std::string Common::GetTimeString(float time) {
    const int seconds = WholeSeconds(time);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string Common::GetDifficultName(Difficult difficult) {
    constexpr int kEasyText = 41;
    // The names must stand in a row in the text table: Easy is 41, Medium 42 and Hard 43. Epic and
    // None share Hard's name.
    return VELMLocalizator::GetText(kEasyText + static_cast<int>(std::min(difficult, Difficult::Hard)));
}

std::string Common::GetApplicationStoreName() {
    return Contains(Device::Version(), "RuStore") ? "RuStore" : "Google";
}
bool Common::IsNewYearDate() {
    // Two ranges, since the period crosses the year's end: up to 10 January, and from 25 December,
    // or 24 December in a leap year.
    return LocalDayOfYear() <= 10 || LocalDayOfYear() >= 359;
}
bool Common::IsBlackFridayDate() {
    // 23 to 30 November, or 22 to 29 November in a leap year.
    return LocalDayOfYear() >= 327 && LocalDayOfYear() <= 334;
}

}  // namespace merinth
