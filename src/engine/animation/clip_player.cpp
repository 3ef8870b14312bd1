/*
 * Runs one clip at a time by moving its time on and showing each of its curves through a Channel.
 * ClipSystem calls Advance on the live players in the animation phase, and the derived class
 * answers with Begin or Proceed. Channels and links are kept for later clips, so rest values
 * survive a change of clip. Showing a value or raising a cue can call back into Begin, so the
 * walks compare timesBegun and stop once it has changed.
 */
#include "engine/animation/clip_player.h"

#include "engine/scene/declare.h"
#include "engine/scene/values.h"

namespace merinth {
namespace {

// Keeps a runaway speed from turning a loop without end.
constexpr float kHighestRate = 100;

class ClipSystem : public System {
    void Step(Phase phase) override {
        if (phase != Phase::Animation) return;
        // A copy, because Advance may enable, disable or destroy players while the walk goes on;
        // each is checked again before its turn.
        const std::vector<Ref<ClipPlayer>> players(ClipPlayer::AllLive().begin(), ClipPlayer::AllLive().end());
        for (const Ref<ClipPlayer>& player : players)
            if (player && player->IsLive()) Guarded(player.Get(), [&] { player->Advance(); });
    }
};

}  // namespace

COMPONENT(ClipPlayer, Component) {
    FIELDS(speed);
}

void ClipPlayer::OnEnable() {
    Listed::OnEnable();
    SystemOf<ClipSystem>();
}

void ClipPlayer::Begin(const Clip& clip, float fadeSeconds, bool restoresRest) {
    const std::vector<Link>& newLinks = LinksOf(clip);
    if (links && restoresRest)
        for (const Link& link : *links)
            if (!std::ranges::count(leftovers, link.channel)) leftovers.push_back(link.channel);
    // A channel the new clip drives must not also be pulled back to rest.
    for (const Link& link : newLinks) std::erase(leftovers, link.channel);
    // All channels take their fade start here, before the new clip writes anything.
    for (Channel& channel : channels) channel.Restart();

    links = &newLinks;
    playing = &clip;
    time = fadeTime = 0;
    fadeLength = fadeSeconds;
    nextCue = 0;
    ++timesBegun;
    Show(fadeSeconds > 0 ? 0 : 1);
}

void ClipPlayer::Proceed(float rate) {
    if (!playing) return;
    const float seconds = playing->realTime ? Time::UnscaledDelta() : Time::Delta();
    rate *= speed;
    // At a rate of zero or below the clip stands still, while its fade goes on in plain seconds.
    const std::vector<const Clip::Cue*> passed = PassTime(rate > 0 ? seconds * std::min(rate, kHighestRate) : 0);
    fadeTime += seconds;
    // Cleared before anything is shown or raised, so that a clip begun from there is not wiped
    // out.
    if (!playing->loop && time >= playing->length && fadeTime >= fadeLength) playing = nullptr;

    const int begun = timesBegun;
    Show(fadeTime < fadeLength ? fadeTime / fadeLength : 1);
    for (const Clip::Cue* cue : passed)
        if (begun == timesBegun && !GetNode().IsDestroyed()) Raise(*cue);
}

std::vector<const Clip::Cue*> ClipPlayer::PassTime(float seconds) {
    std::vector<const Clip::Cue*> passed;
    if (seconds <= 0) return passed;
    const std::vector<Clip::Cue>& cues = playing->cues;
    // In a loop of length 1 with cues at 0.1 and 0.95, going on by 0.3 from 0.9 gives 1.2 and
    // passes 0.95, then wraps to 0.2 and passes 0.1.
    for (time += seconds;; time -= playing->length, nextCue = 0) {
        while (nextCue < cues.size() && cues[nextCue].time <= time) passed.push_back(&cues[nextCue++]);
        if (!playing->loop || time < playing->length) break;
    }
    time = std::min(time, playing->length);
    return passed;
}

void ClipPlayer::Show(float weight) {
    const int begun = timesBegun;
    // Walked by index, since a nested Begin may change this list.
    for (size_t i = 0; i < leftovers.size() && begun == timesBegun; ++i) leftovers[i]->Show(nullptr, 0, weight);
    if (weight >= 1 && begun == timesBegun) leftovers.clear();
    for (const auto& [channel, curve] : *links)
        if (begun == timesBegun) channel->Show(curve, time, weight);
}

void ClipPlayer::Raise(const Clip::Cue& cue) {
    PlayOneShot(cue.sound);
    if (!cue.name.empty()) GetNode().Send(cue.name, cue.argument);
    if (cue.call.empty()) return;
    Event<> event;
    event.bindings = ParseBindings(cue.call, /*eventValue=*/nullptr, GetNode());
    event.Invoke();
}

const std::vector<ClipPlayer::Link>& ClipPlayer::LinksOf(const Clip& clip) {
    // Found once for each clip, so a joint that was absent then stays unanimated even if it is
    // added later.
    if (const auto known = linksByClip.find(&clip); known != linksByClip.end()) return known->second;
    std::vector<Link> made;
    for (const Clip::Track& track : clip.tracks) {
        const Ref<Node> node = track.path.starts_with('#') ? GetNode().FindDeep(track.path.substr(1)) : At(track.path);
        if (node) made.push_back({&ChannelFor(*node, track.target), &track.curve});
    }
    return linksByClip[&clip] = std::move(made);
}

Channel& ClipPlayer::ChannelFor(Node& node, const TrackTarget& target) {
    const auto known = std::ranges::find_if(channels, [&](const Channel& each) { return each.Drives(node, target); });
    // The links hold plain pointers to channels, which stay valid because a list does not move its
    // elements as it grows.
    return known != channels.end() ? *known : channels.emplace_back(node, target);
}

}  // namespace merinth
