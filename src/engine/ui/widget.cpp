/*
 * Finds an element by its path under a node and sets one property of the component it needs there.
 * Most of these functions go through Require, so the element has to carry the matching component;
 * labels and values first try a looser search and use Require as the fallback. Nothing is cached,
 * so each call walks the path again.
 */
#include "engine/ui/widget.h"

#include "engine/scene/declare.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace merinth {
namespace {

Text& LabelAt(const Node& node, std::string_view path) {
    const Node& element = node.At(path);
    const Ref<Text> label = element.GetInChildren<Text>();
    return label ? *label : element.Require<Text>();
}

}  // namespace

COMPONENT(Widget, Component) {}

void SetText(const Node& node, std::string_view path, Caption caption) {
    LabelAt(node, path).text = std::move(caption.text);
}

const std::string& GetText(const Node& node, std::string_view path) {
    return LabelAt(node, path).text;
}

void SetSprite(const Node& node, std::string_view path, const Sprite& sprite) {
    node.At(path).Require<Image>().sprite = sprite;
}

void SetColor(const Node& node, std::string_view path, Color color) {
    node.At(path).Require<Graphic>().color = color;
}

void SetInteractable(const Node& node, std::string_view path, bool interactable) {
    node.At(path).Require<Control>().interactable = interactable;
}

void SetValue(const Node& node, std::string_view path, float value) {
    const Node& element = node.At(path);
    // The slider is tried first, so an element that has both a Slider and an Image moves the
    // slider and keeps its fillAmount.
    if (const Ref<Slider> slider = element.Get<Slider>())
        slider->value = value;
    else
        element.Require<Image>().fillAmount = value;
}

void SetGroupEnabled(const Node& node, std::string_view path, bool enabled) {
    node.At(path).Require<CanvasGroup>().SetEnabled(enabled);
}

void SetOnClick(const Node& node, std::string_view path, const Object& owner, std::function<void()> action) {
    Event<>& onClick = node.At(path).Require<Button>().onClick;
    // Clearing first lets a screen call this on each redraw; otherwise one click would run the
    // action once for each earlier call.
    onClick.ClearListeners();
    onClick.AddListener(owner, std::move(action));
}

Color NamedColor(std::string_view name) {
    const std::optional<Color> color = FromText<Color>(name);
    if (!color) throw Failure("there is no colour \"{}\"", name);
    return *color;
}

}  // namespace merinth
