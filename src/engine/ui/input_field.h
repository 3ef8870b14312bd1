#pragma once

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace merinth {

/// A line of typed text. Writing `text` changes it quietly.
class InputField : public Control {
public:
    enum class Kind { Any, Integer, Decimal };

    std::string text;
    Kind kind = Kind::Any;
    /// In letters; 0 for no limit.
    int characterLimit = 0;
    Ref<Text> label;
    /// Shown while it is empty.
    Ref<Node> placeholder;
    /// A child of the label.
    Ref<Node> caret;
    Event<std::string> onValueChanged;
    /// On Enter, Escape, or a press elsewhere.
    Event<std::string> onEndEdit;

    /// Raises onValueChanged when the text changes.
    void SetText(std::string newText);
    /// Begins editing with all selected, so that typing replaces the text.
    void Focus();
    void EndEdit();
    bool IsFocused() const;
    /// Whether any field has the keyboard, so that hot keys should rest.
    static bool IsAnyFocused();

    void OnPointerDown(const PointerEvent& event) override;

private:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void ReadKeys();
    void Type(const std::string& typed);
    void Replace(size_t from, size_t to, std::string_view typed);
    bool Accepts(const std::string& candidate) const;
    float CaretOffset(size_t index) const;

    /// A byte offset into `text`.
    size_t caretIndex = 0;
    bool isAllSelected = false;
};

}  // namespace merinth
