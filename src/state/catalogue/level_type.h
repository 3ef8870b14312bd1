/*
 * Names the kinds and difficulties of levels.
 */
#pragma once

namespace merinth {

enum class LevelType { Campaign, Event, Raid, Bonus };
// The order matters: values past Hard are clamped to it with std::min, and the difficulty's number
// is added to a text number to find its name.
enum class Difficult { Easy, Medium, Hard, Epic, None };

}  // namespace merinth
