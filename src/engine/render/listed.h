#pragma once

#include "engine/scene/world.h"

namespace merinth {

/// A component that is on its class's list while it is live, so that drawing never searches the scene.
template <class T>
class Listed : public Component {
public:
    /// In no particular order. Do not enable or disable any while walking it.
    static const std::vector<T*>& AllLive() { return SystemOf<List>().members; }
    /// Greater for one that was switched on later.
    std::uint64_t ListedNumber() const { return listedNumber; }

protected:
    void OnEnable() override {
        auto& members = SystemOf<List>().members;
        listedNumber = ++SystemOf<List>().everListed;
        placeInList = members.size();
        members.push_back(static_cast<T*>(this));
    }
    void OnDisable() override {
        auto& members = SystemOf<List>().members;
        members.back()->placeInList = placeInList;
        members[placeInList] = members.back();
        members.pop_back();
    }

private:
    struct List : System {
        std::vector<T*> members;
        std::uint64_t everListed = 0;
    };

    size_t placeInList = 0;
    std::uint64_t listedNumber = 0;
};

}  // namespace merinth
