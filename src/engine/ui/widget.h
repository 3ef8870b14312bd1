#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

// One-line ways to fill a screen. Each path leads from the node ("." is the node itself) and must exist.
namespace merinth {

/// A text or a number, as a label shows it.
struct Caption {
    Caption(std::string text) : text(std::move(text)) {}
    Caption(std::string_view text) : text(text) {}
    Caption(const char* text) : text(text) {}
    Caption(std::integral auto number) : text(std::to_string(number)) {}
    Caption(std::floating_point auto number) : text(ToText(static_cast<float>(number))) {}

    std::string text;
};

/// The element's own Text, or the first below it, such as a button's label.
void SetText(const Node& node, std::string_view path, Caption caption);
const std::string& GetText(const Node& node, std::string_view path);
void SetSprite(const Node& node, std::string_view path, const Sprite& sprite);
/// Of its Image or Text.
void SetColor(const Node& node, std::string_view path, Color color);
void SetInteractable(const Node& node, std::string_view path, bool interactable);
/// Quietly sets its Slider's value, or else its Image's fillAmount.
void SetValue(const Node& node, std::string_view path, float value);
/// Switches its CanvasGroup, which greys or dims it, on or off.
void SetGroupEnabled(const Node& node, std::string_view path, bool enabled);
/// Replaces the listeners of its Button with this one, which is dropped with `owner`.
void SetOnClick(const Node& node, std::string_view path, const Object& owner, std::function<void()> action);
/// A <color> of the content by name.
Color NamedColor(std::string_view name);

/// The base of a screen or panel: the functions above, from its own node unless another is given first.
class Widget : public Component {
public:
#define MERINTH_WIDGET_SETTER(Name, Value)                                   \
    void Name(std::string_view path, Value value) const {                    \
        Name(GetNode(), path, value);                                        \
    }                                                                        \
    static void Name(const Node& node, std::string_view path, Value value) { \
        merinth::Name(node, path, value);                                    \
    }

    MERINTH_WIDGET_SETTER(SetText, const Caption&)
    MERINTH_WIDGET_SETTER(SetSprite, const Sprite&)
    MERINTH_WIDGET_SETTER(SetColor, Color)
    MERINTH_WIDGET_SETTER(SetInteractable, bool)
    MERINTH_WIDGET_SETTER(SetValue, float)
    MERINTH_WIDGET_SETTER(SetGroupEnabled, bool)
#undef MERINTH_WIDGET_SETTER

    void SetOnClick(std::string_view path, std::function<void()> action) const {
        SetOnClick(GetNode(), path, std::move(action));
    }
    void SetOnClick(const Node& node, std::string_view path, std::function<void()> action) const {
        merinth::SetOnClick(node, path, *this, std::move(action));
    }
};

}  // namespace merinth
