/*
 * Each pass over the tabs sets every highlight, height and panel outright, on or off, so no record
 * of the previously chosen tab is kept.
 */
#include "hub/shell/tabs.h"

#include "engine/ui/widget.h"

namespace merinth {

constexpr float kTabY = -40;
constexpr float kChosenTabY = -50;

std::string SwitchTab(const Node& tabs, const Node& window, std::string_view name) {
    for (const Ref<Node>& tab : tabs.Children()) {
        const bool isChosen = tab->name == name;
        tab->Child(0).SetActive(isChosen);
        tab->localPosition.y = isChosen ? kChosenTabY : kTabY;
        window.At(tab->name).SetActive(isChosen);
    }
    return GetText(tabs.At(name), "Label");
}

}  // namespace merinth
