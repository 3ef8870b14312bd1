#pragma once

#include <list>

#include "engine/animation/channel.h"
#include "engine/render/listed.h"

namespace merinth {

/// What Animation and Animator share: it runs one clip at a time on the tree below its node, drawn or not.
class ClipPlayer : public Listed<ClipPlayer> {
public:
    /// Called once a frame while it is live.
    virtual void Advance() = 0;

    float speed = 1;

protected:
    /// With `restoresRest`, what the last clip moved and this one does not goes back to where it was at first.
    void Begin(const Clip& clip, float fadeSeconds, bool restoresRest);
    void Halt() { playing = nullptr; }
    /// Moves on by this frame's time, and raises each event that is passed.
    void Proceed(float rate);
    /// Null once a clip has ended or been halted.
    const Clip* Playing() const { return playing; }

    void OnEnable() override;

private:
    struct Link {
        Channel* channel;
        const Curve* curve;
    };

    const std::vector<Link>& LinksOf(const Clip& clip);
    Channel& ChannelFor(Node& node, const TrackTarget& target);
    void Show(float weight);
    std::vector<const Clip::Cue*> PassTime(float seconds);
    void Raise(const Clip::Cue& cue);

    std::list<Channel> channels;
    std::map<const Clip*, std::vector<Link>> linksByClip;
    const std::vector<Link>* links = nullptr;
    /// Those on their way back to rest.
    std::vector<Channel*> leftovers;
    const Clip* playing = nullptr;
    float time = 0, fadeLength = 0, fadeTime = 0;
    size_t nextCue = 0;
    /// Tells a walk that something it called has begun another clip.
    int timesBegun = 0;
};

}  // namespace merinth
