#pragma once

#include "engine/animation/clip_player.h"

namespace merinth {

/// Plays clips by name. What a clip has moved stays where it ends.
class Animation : public ClipPlayer {
public:
    /// From its start: the clip "<set>.<name>" if there is one, else the clip `name`; with no name, `clip`.
    void Play(const std::string& name = {});
    void Stop() { Halt(); }
    bool IsPlaying() const { return Playing() != nullptr; }

    ClipName clip;
    /// Lets a door and a chest each have their own "Open".
    std::string set;
    bool playOnEnable = false;

    void Advance() override { Proceed(1); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace merinth
