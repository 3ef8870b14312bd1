#pragma once

namespace merinth {

/// Turns a new player's state into that of one who has played for months: every kind of record has left its first
/// value, every slot is worn, and the bag holds 500 pieces of equipment.
void ArrangeLateGame();

}  // namespace merinth
