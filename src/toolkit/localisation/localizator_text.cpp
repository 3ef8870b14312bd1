/*
 * Keeps a label's text in the current language and expands the "text" form into a label with its
 * translator. Initialize takes the placed text as the key, UpdateText composes the translation and
 * overwrites the label, and CatchUp decides whether that is needed. The key has to be saved before
 * the first overwrite, because afterwards the label holds a translation.
 */
#include "toolkit/localisation/localizator_text.h"

#include "engine/core/text.h"
#include "engine/scene/content.h"
#include "engine/scene/declare.h"
#include "engine/ui/text.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

// A name that parses as a number is looked up as an id, and the label starts with the record's
// Russian text. Any other name is a phrase and is placed as it stands, since Initialize later
// reads it back from the label as the key. A name without a record stops with a ContentError.
std::vector<Element> ExpandText(const Element& form) {
    const std::string& name = form.Name();
    const std::optional<int> id = ParseInt(name);
    const VELMLocalizatorBD& table = VELMLocalizatorBD::OfContent();
    const VELMLocalizatorBDitem* record = id ? table.Find(*id) : table.Find(name);
    if (!record) throw ContentError(form, "content/texts has no text \"{}\"", name);
    return {form.Make("Text", {{"text", id ? record->rusText : name}}),
            form.Make("VELMLocalizatorText", {{"bDType", id ? "ID" : "Key"}, {"bdID", ToText(record->id)}})};
}

}  // namespace

FORM("text", ExpandText);

ENUM(VELMLocalizatorText::BDType, ID, Key);

COMPONENT(VELMLocalizatorText, Component) {
    FIELDS(LANGUAGE_TEXT_FIELDS, GetFromBD, bDType, bdID, autoUpdateText, UpperText, addBeforeTranslate,
           addAfterTranslate, textForAutoCorrect, valueForAutoCorrect, localizator, _key, _lastTranslatedLanguage,
           _initialized);
    OPERATIONS(Initialize, UpdateText, GetActualLanguageText);
}

void VELMLocalizatorText::Initialize() {
    // A second run would take the translated text for the key.
    if (std::exchange(_initialized, true)) return;
    FindLocalizator();
    _key = Require<Text>().text;
}

void VELMLocalizatorText::UpdateText() {
    Initialize();
    if (!localizator && !FindLocalizator()) return;
    std::string text = addBeforeTranslate + BareText() + addAfterTranslate;
    // The replacement runs on the joined text, so it also reaches the added parts. Upper case
    // comes last: the search sees the original letters, and the inserted value is converted too.
    if (!textForAutoCorrect.empty()) text = ReplaceAll(text, textForAutoCorrect, valueForAutoCorrect);
    Require<Text>().text = UpperText ? localizator->Upper(text) : text;
    _lastTranslatedLanguage = localizator->currLanguage;
}

void VELMLocalizatorText::CatchUp() {
    if (!autoUpdateText || !FindLocalizator()) return;
    // The placed text counts as Russian, so in a Russian game a plain label needs no work. A label
    // with UpperText or an addition does need its first update, because the placed text lacks
    // those changes.
    const bool placedTextFallsShort = !_initialized && ChangesBareText();
    if (placedTextFallsShort || _lastTranslatedLanguage != localizator->currLanguage) UpdateText();
}

bool VELMLocalizatorText::FindLocalizator() {
    localizator = VELMLocalizator::Find();
    return static_cast<bool>(localizator);
}

// Needs a localizator, and for a key also a finished Initialize; UpdateText sees to both before
// calling.
std::string VELMLocalizatorText::BareText() const {
    if (!GetFromBD) return In(localizator->currLanguage, localizator->defaultLanguage);
    return bDType == BDType::Key ? localizator->GetLocalizationText(_key) : localizator->GetLocalizationText(bdID);
}

bool VELMLocalizatorText::ChangesBareText() const {
    return UpperText || !addBeforeTranslate.empty() || !addAfterTranslate.empty() || !textForAutoCorrect.empty();
}

}  // namespace merinth
