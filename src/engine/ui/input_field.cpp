/*
 * Edits one line of UTF-8 text for the field that Interface::focusedField names, so one field at a
 * time has the keyboard. Each frame Update feeds typed text and then keys into the focused field.
 * Typing, pasting and deleting all end in Replace, which checks the result and hands it to
 * SetText. LateUpdate then copies the text to the label and lays the caret or the selection over
 * it.
 */
#include "engine/ui/input_field.h"

#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/scene/declare.h"
#include "engine/ui/interface.h"

namespace merinth {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 3;
constexpr float kSelectionAlpha = 0.35f;

// In UTF-8 every byte of a letter after its first has the form 10xxxxxx. Caret positions must not
// fall on such a byte, or an edit would split a letter.
bool ContinuesLetter(char byte) {
    return (byte & 0xc0) == 0x80;
}

size_t NextLetter(const std::string& text, size_t index) {
    if (index < text.size()) ++index;
    while (index < text.size() && ContinuesLetter(text[index])) ++index;
    return index;
}

// In a three-byte text of one plain letter and one two-byte letter, 3 steps back to 1 and then to
// 0, where it stays.
size_t PreviousLetter(const std::string& text, size_t index) {
    if (index > 0) --index;
    while (index > 0 && ContinuesLetter(text[index])) --index;
    return index;
}

}  // namespace

ENUM(InputField::Kind, Any, Integer, Decimal);
COMPONENT(InputField, Control) {
    FIELDS(text, kind, characterLimit, label, placeholder, caret, onValueChanged, onEndEdit);
    OPERATIONS(SetText, Focus, EndEdit);
}

void InputField::SetText(std::string newText) {
    // The new text is stored before the comparison, so listeners already find it in the field.
    if (std::exchange(text, newText) != newText) onValueChanged.Invoke(newText);
}

bool InputField::IsFocused() const {
    return SystemOf<Interface>().focusedField.Get() == this;
}

bool InputField::IsAnyFocused() {
    return static_cast<bool>(SystemOf<Interface>().focusedField);
}

void InputField::Focus() {
    // The former field must end first, because its EndEdit does nothing once the focus has moved.
    // Focusing the same field again only selects all, without onEndEdit.
    if (const Ref<InputField> former = SystemOf<Interface>().focusedField; former && !IsFocused()) former->EndEdit();
    SystemOf<Interface>().focusedField = this;
    caretIndex = text.size();
    isAllSelected = !text.empty();
}

void InputField::EndEdit() {
    if (!IsFocused()) return;
    // Focus is cleared before the event, so a listener may focus another field and keep it.
    SystemOf<Interface>().focusedField = {};
    onEndEdit.Invoke(text);
}

void InputField::OnDisable() {
    // A field that is switched off loses the focus without raising onEndEdit.
    if (IsFocused()) SystemOf<Interface>().focusedField = {};
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!IsFocused()) return Focus();
    const float wanted = ScreenToLocal(label->GetNode(), event.position).x - LocalRect(label->GetNode()).min.x;
    isAllSelected = false;
    caretIndex = 0;
    // Goes on while the middle of the next letter lies left of the press. For a letter from 10 to
    // 18, a press at 13 stays before it and one at 15 passes it.
    while (caretIndex < text.size() && CaretOffset(caretIndex) + CaretOffset(NextLetter(text, caretIndex)) < 2 * wanted)
        caretIndex = NextLetter(text, caretIndex);
}

void InputField::Update() {
    if (!IsFocused()) return;
    // `text` can be shortened from outside between frames, and std::string::replace throws when it
    // starts past the end.
    caretIndex = std::min(caretIndex, text.size());
    Type(Input::TypedText());
    ReadKeys();
}

void InputField::ReadKeys() {
    const auto moveTo = [&](size_t index) {
        caretIndex = index;
        isAllSelected = false;
    };
    if (Input::Repeated(Key::Backspace)) Replace(PreviousLetter(text, caretIndex), caretIndex, {});
    if (Input::Repeated(Key::Delete)) Replace(caretIndex, NextLetter(text, caretIndex), {});
    if (Input::Repeated(Key::Left)) moveTo(PreviousLetter(text, caretIndex));
    if (Input::Repeated(Key::Right)) moveTo(NextLetter(text, caretIndex));
    if (Input::Pressed(Key::Home)) moveTo(0);
    if (Input::Pressed(Key::End)) moveTo(text.size());
    if (Input::Control() && Input::Pressed(Key::A)) Focus();
    if (Input::Control() && Input::Pressed(Key::V)) Type(Device::Clipboard());
    if (Input::Pressed(Key::Enter) || Input::Pressed(Key::Escape)) EndEdit();
}

// Letters are tried one by one, so pasting "12a3" into an Integer field gives "123". Line breaks
// and other control characters are dropped. Without the unsigned cast, bytes from 0x80 up could
// count as negative and be dropped too.
void InputField::Type(const std::string& typed) {
    for (size_t at = 0; at < typed.size(); at = NextLetter(typed, at))
        if (static_cast<unsigned char>(typed[at]) >= ' ')
            Replace(caretIndex, caretIndex, typed.substr(at, NextLetter(typed, at) - at));
}

void InputField::Replace(size_t from, size_t to, std::string_view typed) {
    if (isAllSelected) std::tie(from, to) = std::pair(0, text.size());
    std::string candidate = std::string(text).replace(from, to - from, typed);
    // Deleting is not checked, so a text that already breaks the rules can still be shortened. A
    // refused letter leaves the selection as it was.
    if (!typed.empty() && !Accepts(candidate)) return;
    isAllSelected = false;
    const size_t newCaret = from + typed.size();
    SetText(std::move(candidate));
    // A listener to onValueChanged may have set a shorter text by now.
    caretIndex = std::min(newCaret, text.size());
}

bool InputField::Accepts(const std::string& candidate) const {
    const auto letters = std::ssize(candidate) - std::ranges::count_if(candidate, ContinuesLetter);
    if (characterLimit > 0 && letters > characterLimit) return false;
    if (kind == Kind::Any) return true;
    const char* allowed = kind == Kind::Integer ? "0123456789" : "0123456789.";
    // Unfinished numbers such as "-" or "." pass, since a number is typed from the left. Whoever
    // reads the text must expect them.
    return candidate.find_first_not_of(allowed, candidate.starts_with('-') ? 1 : 0) == candidate.npos &&
           std::ranges::count(candidate, '.') <= 1;
}

float InputField::CaretOffset(size_t index) const {
    // The label receives the text only in LateUpdate, so until then it may be shorter than the
    // index.
    return label->CaretOffset(std::min(index, label->text.size()));
}

void InputField::LateUpdate() {
    if (label) label->text = text;
    if (placeholder) placeholder->SetActive(text.empty());
    if (!caret) return;
    // The caret shows for the first 0.6 of each second; a selection does not blink.
    caret->SetActive(IsFocused() && (isAllSelected || std::fmod(Time::UnscaledNow(), kBlinkSeconds) < 0.6));
    if (!caret->IsActive()) return;

    // The caret widens into the selection.
    const float to = CaretOffset(caretIndex);
    const float from = isAllSelected ? CaretOffset(0) : to;
    caret->localPosition.x = std::min(from, to);
    caret->Require<RectTransform>().size.x = std::abs(to - from) + kCaretWidth;
    caret->Require<Graphic>().color.a = isAllSelected ? kSelectionAlpha : 1;
}

}  // namespace merinth
