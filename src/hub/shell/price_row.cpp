#include "hub/shell/price_row.h"

#include "engine/ui/widget.h"
#include "state/common.h"

namespace merinth {

bool ColorByShortage(const Node& node, std::string_view path, int needed, int held) {
    SetColor(node, path, held < needed ? Common::Orange : kWhite);
    return held >= needed;
}

bool ShowPrice(const Node& node, std::string_view path, int needed, int held) {
    SetText(node, path, needed);
    return ColorByShortage(node, path, needed, held);
}

void ShowUsesLeft(const Node& node, std::string_view path, int usesLeft) {
    const Node& button = node.At(path);
    SetInteractable(button, ".", usesLeft > 0);
    SetText(button, "Marker/_left", usesLeft);
    button.At("Marker").SetActive(usesLeft > 0);
}

}  // namespace merinth
