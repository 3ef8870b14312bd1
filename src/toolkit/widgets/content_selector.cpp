/*
 * Keeps one option of a group marked as chosen. A click on an item goes to SelectElement, which
 * filters it, moves the marks and then reports the item's value; the calls without notify only
 * move the marks.
 */
#include "toolkit/widgets/content_selector.h"

#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"

namespace merinth {

COMPONENT(ContentSelector, Component) {
    FIELDS(content, interactable, currSelectedElementIndex, OnSelectElement);
    OVERLOAD(SelectElementWithoutNotify, void(int));
}

COMPONENT(ContentSelectorItem, Button) {
    FIELDS(selector, overrideValueEnable, overrideValue, OnClickEvent);
}

constexpr float kLockedAlpha = 0.4f;

void ContentSelector::SelectElementWithoutNotify(int index) {
    // The index is not checked: one that no option has turns every mark off.
    currSelectedElementIndex = index;
    for (const Ref<Node>& option : content->Children())
        option->At("_active").SetActive(option->SiblingIndex() == index);
}

void ContentSelector::SelectElementWithoutNotify(std::string_view name) {
    const auto& options = content->ChildNodes();
    const auto found = std::ranges::find(options, name, &Node::name);
    SelectElementWithoutNotify(found != options.end() ? (*found)->SiblingIndex() : currSelectedElementIndex);
}

void ContentSelector::SelectElement(int index, int value) {
    if (!interactable || index == currSelectedElementIndex) return;
    // The choice is stored before the event, so handlers already read the new index.
    SelectElementWithoutNotify(index);
    OnSelectElement.Invoke(value);
}

void ContentSelector::Update() {
    if (const Ref<CanvasGroup> group = Get<CanvasGroup>()) group->alpha = interactable ? 1 : kLockedAlpha;
}

void ContentSelectorItem::Click() {
    Button::Click();
    const int index = GetNode().SiblingIndex();
    // Position and value are separate: the third option with an override of 50 selects index 2 and
    // reports 50. OnClickEvent fires even if the selector refuses the click.
    if (selector) selector->SelectElement(index, overrideValueEnable ? overrideValue : index);
    OnClickEvent.Invoke();
}

}  // namespace merinth
