#pragma once

#include "engine/scene/text_form.h"

namespace merinth {

/// Names a <sound> of the content: an effect's recipe or a tune's score (docs/sound.md).
using Sound = Asset<"sound">;

/// The two volumes that the player sets.
enum class Bus { Sounds, Music };

/// Plays an effect to its end, whatever becomes of the caller. An empty Sound plays nothing.
void PlayOneShot(const Sound& sound, float volume = 1, float pitch = 1, Bus bus = Bus::Sounds);

}  // namespace merinth
