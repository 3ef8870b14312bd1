/*
 * Gives every Object a slot in a global table, through which a Handle finds it or learns that it
 * is gone.
 */
#include "engine/scene/ref.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/types.h"

namespace merinth {
namespace {

// The table is never freed, so that references in static storage can be read until the process ends.
std::uint32_t slotCount = 1;
std::uint32_t slotCapacity = 1024;
std::vector<std::uint32_t> freeSlots;

}  // namespace

Handle::Slot* Handle::slots = new Slot[slotCapacity];

void Handle::ThrowEmpty(const std::type_info& type) {
    throw Failure("empty reference to {}", ReadableName(type));
}

Object::Object() {
    if (!freeSlots.empty()) {
        self.slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        if (slotCount == slotCapacity) {
            // Handles keep a slot number and no address, so the table may move.
            auto* larger = new Handle::Slot[slotCapacity *= 2];
            std::copy_n(Handle::slots, slotCount, larger);
            delete[] std::exchange(Handle::slots, larger);
        }
        self.slot = slotCount++;
    }
    Handle::slots[self.slot].object = this;
    self.generation = Handle::slots[self.slot].generation;
}

Object::~Object() {
    // Raising the generation empties old handles even after the slot is reused: a handle to slot
    // 5, generation 0, no longer matches once the slot holds generation 1.
    Handle::slots[self.slot] = {nullptr, self.generation + 1};
    freeSlots.push_back(self.slot);
}

}  // namespace merinth
