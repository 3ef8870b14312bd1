#pragma once

#include "engine/scene/component.h"

// Finds what a script names in the running game (docs/playtest.md). What cannot be found throws a Failure.
namespace merinth {

/// Of the nodes whose path ends like this, the first that can be tapped, else that shows, else that is active.
Node& FindNode(std::string_view path);
/// An element that is visible, or a node of the world that is active. A path that leads nowhere is not shown.
bool IsShown(const Node& node);
bool IsShown(std::string_view path);
/// The same as FindNode, but empty unless it is shown.
Ref<Node> ShownNode(std::string_view path);
/// A button that can be tapped now and is bound to this operation; empty when there is none.
Ref<Node> FindButtonCalling(std::string_view operation);

/// Where a finger would land on an element, or on a node of the world.
Vec2 TapPoint(const Node& node);
/// Such as "is hidden"; empty when a tap would reach it.
std::string WhyNotTappable(const Node& node);

/// A label's text by PATH, or a FIELD: "Class.field", "PATH:Class.field" or "Settings.KEY".
std::string ReadValue(std::string_view pathOrField);
void WriteValue(std::string_view field, std::string_view value);
/// "Class.Operation" or "PATH:Class.Operation".
void Call(std::string_view operation, std::string_view argument = {});

}  // namespace merinth
