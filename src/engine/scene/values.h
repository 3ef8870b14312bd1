#pragma once

#include "engine/scene/component.h"
#include "engine/scene/content.h"
#include "engine/scene/types.h"

// Fills field values from their written form (docs/content.md). Paths lead from `origin`, the component's node.
namespace merinth {

/// Throws a Failure when the path leads nowhere.
Node& ResolvePath(const Node& origin, std::string_view path);

/// Replaces the value. Throws a Failure when the text does not fit.
void AssignText(const ValueType& type, void* value, std::string_view text, const Node& origin);
/// Fills a record from the element, or appends an entry to a list. Throws a ContentError.
void AssignElement(const ValueType& type, void* value, const Element& element, const Node& origin);

/// Throws a Failure when the class has no such field.
const FieldInfo& RequireField(const TypeInfo& type, std::string_view name);
/// Checks an operation's argument and looks up the node or component that it names, if any.
Argument ResolveArgument(const ValueType& parameter, std::string_view text, const Node& origin);
/// `eventValue` is what the event passes to bindings, or null.
std::vector<Binding> ParseBindings(std::string_view text, const ValueType* eventValue, const Node& origin);

}  // namespace merinth
