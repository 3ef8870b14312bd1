/*
 * Looks up texts for the current language and runs the window in which the player changes it.
 * Start settles the language from the stored setting or, failing that, from the device;
 * SetGameLanguage stores a new choice and refreshes the active labels and textures. Lookups read
 * currLanguage at the moment of the call, so a string fetched earlier keeps its old language until
 * its owner asks again.
 */
#include "toolkit/localisation/localizator.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/scene/declare.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "toolkit/localisation/localizator_text.h"
#include "toolkit/localisation/localizator_texture.h"
#include "toolkit/velm_common.h"

namespace merinth {
namespace {

// Whatever else starts in the same frame may ask for texts.
constexpr int kStartRank = -1000;
constexpr std::string_view kSwitcherButtons = "CANVAS/Background/Window/Scroll View/Viewport/Content";
constexpr Vec2 kUprightCanvas{720, 1280};
constexpr Vec2 kWideCanvas{1280, 720};

// Components on inactive nodes are passed over; a label among them catches up in its own OnEnable.
template <class T>
void RefreshLive(void (T::*refresh)()) {
    for (const Ref<T>& component : World::Current().FindAll<T>())
        if (component->GetNode().IsActiveInTree()) (*component.*refresh)();
}

}  // namespace

COMPONENT(VELMLocalizator, Component) {
    FIELDS(defaultLanguage, currLanguage, prefName, LANGUAGE_NAMES);
    OPERATIONS(SetGameLanguage, ShowLanguageSwitcher, HideLanguageSwitcher, LanguageSwitcherSelectLanguage);
    type.StartRank(kStartRank);
}

// Exists is asked first because the singleton is declared to log a warning when it is absent, and
// here absence is an expected answer.
Ref<VELMLocalizator> VELMLocalizator::Find() {
    if (Exists()) return Instance();
    const Ref<Node> named = World::Current().Find("VELM-Localizator");
    return named ? named->Get<VELMLocalizator>() : Ref<VELMLocalizator>();
}

// A text that is empty in the current language is taken from defaultLanguage. The error is logged
// only for an id without a record, not for a record whose texts are empty.
std::string VELMLocalizator::GetLocalizationText(int id) const {
    const VELMLocalizatorBDitem* record = bd->Find(id);
    if (!record) Log::Error("[VELMLocalizator] there is no text {}", id);
    return record ? record->In(currLanguage, defaultLanguage) : "";
}

// Nothing is logged here: the phrase itself stands in, both when it has no record and when its
// record is empty in the current and the default language.
std::string VELMLocalizator::GetLocalizationText(std::string_view key) const {
    const VELMLocalizatorBDitem* record = bd->Find(key);
    const std::string text = record ? record->In(currLanguage, defaultLanguage) : "";
    return text.empty() ? std::string(key) : text;
}

std::string VELMLocalizator::GetLocalizationTextWithAddText(std::string_view key, std::string_view textAfter) const {
    return GetLocalizationTextWithAddText(key, "", textAfter);
}

// An unknown key takes the place of the text, so "+", an unknown "Gold" and ":" give "+Gold:".
std::string VELMLocalizator::GetLocalizationTextWithAddText(std::string_view key, std::string_view textBefore,
                                                            std::string_view textAfter) const {
    const VELMLocalizatorBDitem* record = bd->Find(key);
    const std::string_view text = record ? record->In(currLanguage, defaultLanguage) : key;
    return fmt::format("{}{}{}", textBefore, text, textAfter);
}

const std::string& VELMLocalizator::GetDefaultLanguageText(const VELMLocalizatorBDitem& record) const {
    return record.In(defaultLanguage);
}

std::string VELMLocalizator::GetCurrentLanguageName() const {
    return InfoOf(currLanguage).displayName;
}

// Works from tag to tag by calling itself on the parts around the first one: "a<b>c" gives "A",
// then "<b>" untouched, then "C". The search for '>' starts at the '<', so an earlier '>' is plain
// text. With no complete tag left, the whole rest is converted, which also ends the recursion.
std::string VELMLocalizator::Upper(std::string_view text) const {
    const size_t open = text.find('<');
    const size_t close = text.find('>', open);
    if (close == text.npos) return ToUpper(text, InfoOf(currLanguage).tag);
    return fmt::format("{}{}{}", Upper(text.substr(0, open)), text.substr(open, close + 1 - open),
                       Upper(text.substr(close + 1)));
}

void VELMLocalizator::SetGameLanguage(Language language) {
    Settings::SetString(prefName, ToText(language));
    // Must come before the refreshes, since labels and textures read currLanguage to choose what
    // they show.
    currLanguage = language;
    Text::SetLanguage(InfoOf(language).tag);
    // UpdateText ignores autoUpdateText, unlike CatchUp, so active labels with that flag off are
    // translated here too.
    RefreshLive(&VELMLocalizatorText::UpdateText);
    RefreshLive(&VELMLocalizatorTexture::SetActualTexture);
}

void VELMLocalizator::ShowLanguageSwitcher(Ref<Text> label) {
    // Kept until LanguageSwitcherSelectLanguage runs. Each opening replaces it, so an empty label
    // also clears the one from the time before.
    _targetLanguageTextForReplace = label;
    Node& switcher = GetNode().Child(0);
    // A square screen counts as upright, because only a strictly greater width selects the wide
    // canvas.
    switcher.Require<Canvas>().reference = Screen::Size().x > Screen::Size().y ? kWideCanvas : kUprightCanvas;

    Node& buttons = At(kSwitcherButtons);
    VELMCommon::DisableChildsInParent(buttons);
    for (const LanguageInfo& info : kLanguages) {
        Node& button = buttons.At(info.switcherButton);
        button.SetActive(IsFlagged(info.language));
        button.GetInChildren<Text>()->text = info.displayName;
        button.At("Current").SetActive(info.language == currLanguage);
    }
    switcher.Show();
}

void VELMLocalizator::HideLanguageSwitcher() {
    GetNode().Child(0).Hide();
}

// An ident that matches no row leaves the language alone, yet the label is still written and the
// window still closes. The label is filled after the switch, so it shows the newly chosen name.
void VELMLocalizator::LanguageSwitcherSelectLanguage(std::string_view ident) {
    for (const LanguageInfo& info : kLanguages)
        if (ident == info.ident) SetGameLanguage(info.language);
    if (_targetLanguageTextForReplace) _targetLanguageTextForReplace->text = GetCurrentLanguageName();
    HideLanguageSwitcher();
}

void VELMLocalizator::Start() {
    const std::string stored = Settings::GetString(prefName);
    if (stored.empty()) {
        currLanguage = LanguageOfDevice();
        // The device's language is stored at once, so later starts keep it even if the device's
        // locale changes.
        Settings::SetString(prefName, ToText(currLanguage));
    }
    // The stored value is the enumerator's text, as SetGameLanguage writes it, and not the ident.
    // If it matches no language, currLanguage keeps the value it already had.
    for (const LanguageInfo& info : kLanguages)
        if (stored == ToText(info.language)) currLanguage = info.language;

    Text::SetLanguage(InfoOf(currLanguage).tag);
    // Serves the labels that were enabled before the language was settled; CatchUp leaves those
    // that already show it.
    RefreshLive(&VELMLocalizatorText::CatchUp);
}

// A locale that is recognised but not flagged counts as unknown: with only Russian and English
// flagged, a German device gets defaultLanguage.
Language VELMLocalizator::LanguageOfDevice() const {
    const std::optional<Language> language = LanguageOfLocale(Device::Locale());
    return language && IsFlagged(*language) ? *language : defaultLanguage;
}

// The result refers to one of the arguments, so it must not outlive them.
const std::string& RussianOrEnglish(const std::string& russian, const std::string& english) {
    return VELMLocalizator::Instance()->currLanguage == Language::Russian ? russian : english;
}

}  // namespace merinth
