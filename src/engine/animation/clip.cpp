/*
 * Turns a clip definition into sorted tracks and cues that a player can run without further checks
 * of their text. The constructor lets a ClipReader add the keys of each child, whether they come
 * from tracks or poses, and then sorts the cues, settles the length and closes the ends of each
 * track. That order matters: the length is taken from the sorted cues and the keys, and closing
 * the ends needs the length. Bad values fail here, with the element they stand in, and not during
 * play.
 */
#include "engine/animation/clip.h"

#include "engine/animation/definitions.h"
#include "engine/core/text.h"
#include "engine/scene/values.h"

namespace merinth {
namespace {

using Kind = TrackTarget::Kind;

/// 0 for a type that cannot be blended.
int WidthOf(const std::type_info& type) {
    if (type == typeid(float)) return 1;
    if (type == typeid(Vec2)) return 2;
    if (type == typeid(Vec3)) return 3;
    // The width is also the number of floats that Channel copies to and from the field, so a type
    // listed here must consist of that many floats.
    return type == typeid(Vec4) || type == typeid(Color) ? 4 : 0;
}

TrackTarget TargetNamed(const std::string& property) {
    static const std::map<std::string, Kind> kOfNode{
        {"pos", Kind::Position}, {"rot", Kind::Rotation}, {"scale", Kind::Scale}, {"active", Kind::Active}};
    // The type stays null for these four, which is how Channel knows that the node itself is
    // meant.
    if (const auto found = kOfNode.find(property); found != kOfNode.end()) return {found->second};

    const size_t dot = property.find('.');
    const TypeInfo* type = dot == property.npos ? nullptr : FindComponentType(property.substr(0, dot));
    if (!type) throw Failure("\"{}\" is none of pos, rot, scale, active or Class.field", property);
    const std::string field = property.substr(dot + 1);
    // "enabled" counts as text of width 0 and is not looked up here, so it switches and is never
    // blended.
    const int width = field == "enabled" ? 0 : WidthOf(*RequireField(*type, field).type->id);
    return {width > 0 ? Kind::Numbers : Kind::Text, type, field, width};
}

/// Fills the key's numbers from its text, and says whether the text fits the target.
bool ReadValue(const TrackTarget& target, Curve::Key& key) {
    if (target.IsTransform()) {
        const std::optional<Vec3> value = FromText<Vec3>(key.text);
        key.value = Vec4(value.value_or(Vec3()), 0);
        return value.has_value();
    }
    if (target.kind == Kind::Active || target.field == "enabled") return FromText<bool>(key.text).has_value();
    const ValueType& type = *target.type->FindField(target.field)->type;
    // The numbers are parsed straight into the key's Vec4, which has room for the widest field,
    // four floats.
    if (target.kind == Kind::Numbers) return type.parse(key.text, &key.value);
    // A type without a check of its own takes any text.
    return !type.accepts || type.accepts(key.text);
}

// Collects the keys of one child into the clip. Tracks and poses both end in AddKey, so a clip may
// spread one property over several elements.
class ClipReader {
public:
    ClipReader(Clip& clip, Ease ease) : clip(clip), usualEase(ease) {}

    void Read(const Element& child) {
        if (child.kind == "track") return ReadTrack(child);
        if (child.kind == "key") return ReadPose(child, {child.Get<float>("t"), child.Get("ease", usualEase)});
        if (child.kind != "event") throw Failure("a clip cannot hold <{}>", child.kind);
        child.AllowOnly({"t", "name", "argument", "call", "sound"});
        clip.cues.push_back(
            {child.Get<float>("t"), child["name"], child["argument"], child["call"], child.Get("sound", Sound())});
    }

private:
    void ReadTrack(const Element& track) {
        for (const auto& [property, keys] : track.attributes) {
            if (property == "path" || property == "ease") continue;
            // Empty parts are skipped, so a list may end in a semicolon.
            for (const std::string& written : Split(keys, ';'))
                if (!Trim(written).empty())
                    AddKey(track.Get<std::string>("path", "."), property,
                           ParseKey(written, track.Get("ease", usualEase)));
        }
    }

    /// "0.5 Out: 1 2 3"; a value alone holds from the start.
    static Curve::Key ParseKey(std::string_view written, Ease ease) {
        // The first colon ends the head, so a value that contains a colon itself needs a time in
        // front of it.
        const size_t colon = written.find(':');
        if (colon == written.npos) return {0, ease, std::string(Trim(written))};
        const std::vector<std::string> head = Words(written.substr(0, colon));
        const std::optional<float> time = head.empty() ? std::nullopt : ParseFloat(head[0]);
        if (!time || head.size() > 2 || (head.size() == 2 && !TextForm<Ease>::Parse(head[1], ease)))
            throw Failure("\"{}\" is not TIME [EASE]: VALUE", Trim(written));
        return {*time, ease, std::string(Trim(written.substr(colon + 1)))};
    }

    void ReadPose(const Element& pose, Curve::Key key) {
        // The named poses come first, so a joint written on the key itself replaces theirs at the
        // same time. A pose within a pose is not followed, which also rules out a circle.
        if (pose.kind == "key")
            for (const std::string& name : Words(pose["pose"])) ReadPose(Content::Get("pose", name), key);
        for (const auto& [name, value] : pose.attributes) {
            if (name == "t" || name == "ease" || name == "pose" || name == "name") continue;
            const size_t dot = name.find('.');
            key.text = value;
            // "Arm" turns the joint #Arm by "rot", and "Arm.pos" moves it. The split is at the
            // first dot, so "Arm.Class.field" reaches a component's field.
            AddKey('#' + name.substr(0, dot), dot == name.npos ? "rot" : name.substr(dot + 1), key);
        }
    }

    void AddKey(const std::string& path, const std::string& property, Curve::Key key) {
        const TrackTarget target = TargetNamed(property);
        if (!ReadValue(target, key)) throw Failure("{} of {}: bad value \"{}\"", property, path, key.text);
        auto track = std::ranges::find_if(
            clip.tracks, [&](const Clip::Track& known) { return known.path == path && known.target == target; });
        if (track == clip.tracks.end()) track = clip.tracks.insert(track, {path, target});

        std::vector<Curve::Key>& keys = track->curve.keys;
        // Two keys cannot share a time: the one added last wins. Inserting at the upper bound then
        // keeps the keys in order of time.
        std::erase_if(keys, [&](const Curve::Key& known) { return known.time == key.time; });
        keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Curve::Key::time), key);
    }

    Clip& clip;
    Ease usualEase;
};

// Relies on cues that are already sorted and on AddKey, which never leaves a track without a key.
// A clip with neither cues nor tracks gives 0.
float LastMoment(const Clip& clip) {
    float last = clip.cues.empty() ? 0 : clip.cues.back().time;
    for (const Clip::Track& track : clip.tracks) last = std::max(last, track.curve.keys.back().time);
    return last;
}

void CloseEnds(Clip::Track& track, const Clip& clip, Ease ease) {
    std::vector<Curve::Key>& keys = track.curve.keys;
    // Transform keys are relative to rest, so 0, or 1 for a scale, stands for the rest value
    // itself. Other fields are absolute and have no such neutral value to start from.
    if (track.target.IsTransform() && keys.front().time > 0)
        keys.insert(keys.begin(), {.value = Vec4(track.target.kind == Kind::Scale ? 1 : 0)});
    // The first key is repeated at the end so that the loop joins up. With a length of 2, position
    // keys at 0.5 and 1.5 become 0, 0.5, 1.5 and 2.
    if (clip.loop && keys.back().time < clip.length) keys.push_back({clip.length, ease, keys[0].text, keys[0].value});
    // Comes last, when no more keys are added that the slopes would miss.
    track.curve.FindSlopes(clip.loop);
}

}  // namespace

DEFINITION("clip", [](const Element& definition) { Clip::Named(definition.Name()); });
DEFINITION("pose", nullptr);

const Clip& Clip::Named(const std::string& name) {
    return SystemOf<ReadDefinitions<Clip>>().Get("clip", name);
}

Clip::Clip(const Element& definition) : name(definition.Name()) {
    const Element whole = WithUses(definition);
    whole.AllowOnly({"name", "length", "loop", "realTime", "ease"});
    const Ease ease = whole.Get("ease", Ease::Smooth);
    for (const Element& child : whole.children) {
        try {
            ClipReader(*this, ease).Read(child);
        } catch (const ContentError&) {
            // Already tied to an element, so it passes unchanged; a plain Failure is given the
            // child it arose in.
            throw;
        } catch (const Failure& failure) {
            throw ContentError(child, "{}", failure.what());
        }
    }
    // Cues at the same moment keep the order in which they were written.
    std::ranges::stable_sort(cues, {}, &Cue::time);

    constexpr float kShortestLoop = 0.01f;
    loop = whole.Get("loop", false);
    realTime = whole.Get("realTime", false);
    // With a last key at 1.2 and a last cue at 0.8, the length is 1.2 unless one is given.
    length = whole.Get("length", LastMoment(*this));
    // PassTime takes the length off until the time falls below it, which would never happen with a
    // length of zero.
    if (loop && length < kShortestLoop) throw ContentError(whole, "a loop needs a length");
    if (!cues.empty() && cues.back().time > length) throw ContentError(whole, "an event lies beyond its length");
    for (Track& track : tracks) CloseEnds(track, *this, ease);
}

}  // namespace merinth
