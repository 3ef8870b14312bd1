/*
 * Builds a list of options from templates on each click, and takes it down on a choice, on a click
 * on the list's root, or when disabled. An open list is closed before another is made, so there is
 * never more than one. A choice goes through SetValue, which raises the event, while LateUpdate
 * copies the current option to the caption, so a value written directly shows there too.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/declare.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace merinth {

COMPONENT(Dropdown, Button) {
    FIELDS(options, value, caption, listTemplate, optionTemplate, onValueChanged);
    OPERATIONS(SetValue, Close);
}

void Dropdown::SetValue(int newValue) {
    // With no options the upper bound is -1, and the outer max makes the result 0.
    newValue = std::max(0, std::min(newValue, static_cast<int>(options.size()) - 1));
    if (std::exchange(value, newValue) != newValue) onValueChanged.Invoke(newValue);
}

void Dropdown::Click() {
    Button::Click();
    Close();
    const Canvas& canvas = *GetNode().GetInParents<Canvas>();
    openList = Instantiate(*listTemplate);
    openList->Require<Canvas>().reference = canvas.reference;
    openList->Require<Canvas>().match = canvas.match;
    SetOnClick(*openList, ".", *this, [this] { Close(); });

    auto& view = *openList->GetInChildren<ScrollView>();
    for (size_t i = 0; i < options.size(); ++i) AddOption(*view.content, static_cast<int>(i));
    PlaceList(openList->At("List"), LocalRect(*view.content).Size().y);
    // A value outside the options, such as -1, leaves the list unscrolled.
    if (value >= 0 && value < view.content->ChildCount()) view.Reveal(view.content->Child(value));
}

void Dropdown::AddOption(Node& content, int index) {
    Node& option = Instantiate(*optionTemplate, content);
    option.name = fmt::format("Option{}", index);
    option.At("Mark").SetActive(index == value);
    SetText(option, "Label", options[index]);
    SetOnClick(option, ".", *this, [this, index] {
        // Handlers of the event run with the list already let go.
        Close();
        SetValue(index);
    });
}

// Under the control, or as near to that as the screen allows.
void Dropdown::PlaceList(Node& list, float wantedHeight) {
    const Placement screen = PlacementOf(*openList);
    const Rect onScreen = ScreenRect(GetNode());
    // The control may be on a canvas of another scale, so its corners go by way of the screen into
    // the list's units.
    const Rect control{screen.toScreen.Undo(onScreen.min), screen.toScreen.Undo(onScreen.max)};
    Vec2& size = list.Require<RectTransform>().size;
    // At least as wide as the control. With a template 300 high, options of 120 and a screen of
    // 720, the height is 120.
    size = {std::max(size.x, control.Size().x), std::min({size.y, wantedHeight, screen.rect.Size().y})};
    const Vec2 center{control.Center().x, control.min.y - size.y / 2};
    // Without enough room below, the clamp moves the list up over the control.
    list.localPosition = Vec3(glm::clamp(center, screen.rect.min + size / 2.f, screen.rect.max - size / 2.f), 0);
}

void Dropdown::Close() {
    if (const Ref<Node> list = std::exchange(openList, {})) list->Destroy();
}

void Dropdown::LateUpdate() {
    if (caption) caption->text = value >= 0 && value < std::ssize(options) ? options[value] : "";
}

}  // namespace merinth
