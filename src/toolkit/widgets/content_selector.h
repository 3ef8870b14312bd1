#pragma once

#include "engine/ui/button.h"

namespace merinth {

/// One choice among the children of `content`. Each has a child "_active" that marks it as chosen.
class ContentSelector : public Component {
public:
    void SelectElementWithoutNotify(int index);
    /// By the option's node name; no match keeps the current one.
    void SelectElementWithoutNotify(std::string_view name);
    void SelectElement(int index, int value);

    Ref<Node> content;
    bool interactable = true;
    int currSelectedElementIndex = 0;
    Event<int> OnSelectElement;

private:
    void Update() override;
};

/// One option of a ContentSelector. Its value is its position, unless it overrides that.
class ContentSelectorItem : public Button {
public:
    void Click() override;

    Ref<ContentSelector> selector;
    bool overrideValueEnable = false;
    int overrideValue = -1;
    Event<> OnClickEvent;
};

}  // namespace merinth
