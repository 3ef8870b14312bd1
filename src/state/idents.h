#pragma once

#include <algorithm>

#include "engine/core/log.h"

namespace merinth {

/// The first record of the list with this `ident`; null when there is none.
template <class List>
auto* FindByIdent(List& list, std::string_view ident) {
    const auto found = std::ranges::find_if(list, [&](const auto& record) { return record.ident == ident; });
    return found == list.end() ? nullptr : &*found;
}

/// For an ident that the content must have: throws a Failure otherwise.
template <class List>
auto& RequireIdent(List& list, std::string_view ident) {
    auto* found = FindByIdent(list, ident);
    if (!found) throw Failure("the catalogue has no \"{}\"", ident);
    return *found;
}

}  // namespace merinth
