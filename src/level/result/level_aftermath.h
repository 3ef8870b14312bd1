#pragma once

#include "engine/scene/node.h"

namespace merinth {

/// Arms the hub's tutorials and highlights that follow the win of this level, and reports the campaign's end once.
void NoteWonLevel(const std::string& sceneName);
/// Shows an interstitial when this level's end has its turn.
void ShowLevelEndInterstitial(const std::string& sceneName);
/// A bonus was watched: the next interstitial comes one level later.
void PostponeInterstitial();

}  // namespace merinth
