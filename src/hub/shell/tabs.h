#pragma once

#include "engine/scene/node.h"

namespace merinth {

/// Highlights and raises the child of `tabs` with this name, and shows the child of `window` with the same name in
/// place of the other tabs' panels. Returns the tab's label text, for a header.
std::string SwitchTab(const Node& tabs, const Node& window, std::string_view name);

}  // namespace merinth
