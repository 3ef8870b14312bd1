#pragma once

namespace merinth {

/// Sets the allocator up for the game's large, short-lived blocks. A program calls it first of all.
void PrepareHeap();

}  // namespace merinth
