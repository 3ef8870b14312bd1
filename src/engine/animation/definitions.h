#pragma once

#include "engine/scene/content.h"
#include "engine/scene/world.h"

namespace merinth {

/// The definition with its parameters filled, and each <use KIND="Name" .../> in it replaced by what that one holds.
Element WithUses(const Element& definition);

/// The definitions of one kind that have been read, as T, kept with the world.
template <class T>
class ReadDefinitions : public System {
public:
    const T& Get(std::string_view kind, const std::string& name) {
        const auto known = read.find(name);
        return known != read.end() ? known->second : read.emplace(name, T(Content::Get(kind, name))).first->second;
    }

private:
    std::map<std::string, T> read;
};

}  // namespace merinth
