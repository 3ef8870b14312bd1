/*
 * Writes prices and costs into a row and colours them by whether the player can pay. The price and
 * cost functions set their own text, then leave the colour and the answer to ColorByShortage.
 * Nothing is spent here.
 */
#include "hub/shell/price_row.h"

#include "engine/ui/widget.h"
#include "state/common.h"
#include "state/items/bag.h"

namespace merinth {

// Holding exactly the price is enough: 60 held of 60 is white and returns true, while 59 takes the
// shortage colour and returns false.
bool ColorByShortage(const Node& node, std::string_view path, int needed, int held, Color shortage) {
    SetColor(node, path, held < needed ? shortage : kWhite);
    return held >= needed;
}

bool ShowPrice(const Node& node, std::string_view path, int needed, int held, Color shortage) {
    SetText(node, path, needed);
    return ColorByShortage(node, path, needed, held, shortage);
}

bool ShowGoldCost(const Node& node, std::string_view path, const std::string& name, int needed) {
    SetText(node, path, fmt::format("{}: {}", name, needed));
    return ColorByShortage(node, path, needed, Bag::Instance()->gold);
}

bool ShowMaterialCost(const Node& node, std::string_view path, const GameItem& material, int needed) {
    const int held = Bag::Instance()->GetItemCount(material.ident);
    SetText(node, path, fmt::format("{}: {} / {}", material.GetName(), held, needed));
    return ColorByShortage(node, path, needed, held);
}

// At 0 the button stays in view but takes no presses, and its marker is hidden.
void ShowUsesLeft(const Node& node, std::string_view path, int usesLeft) {
    const Node& button = node.At(path);
    SetInteractable(button, ".", usesLeft > 0);
    SetText(button, "Marker/_left", usesLeft);
    button.At("Marker").SetActive(usesLeft > 0);
}

}  // namespace merinth
