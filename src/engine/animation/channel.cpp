/*
 * Reads and writes one animated property, either as up to four floats that can be blended or as
 * text that switches at once. The constructor records the rest value, Restart the value a fade
 * starts from, and Show mixes from there towards the curve or back to rest. Node properties have
 * no component type; fields are reached through their component.
 */
#include "engine/animation/channel.h"

#include <cstring>

namespace merinth {
namespace {

using Kind = TrackTarget::Kind;

// The fourth place holds w here, while Quat's constructor takes w first, as Unpacked shows.
Vec4 Packed(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
Quat Unpacked(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

}  // namespace

Channel::Channel(Node& driven, const TrackTarget& target) : node(driven), target(target) {
    if (target.type) {
        component = driven.Get(*target.type);
        if (!component) throw Failure("{} has no {} to animate", driven.Path(), target.type->name);
        field = target.type->FindField(target.field);
    }
    // The rest value is read once, here, so a channel must be made before a clip has moved its
    // property.
    if (target.IsBlended())
        rest = Read();
    else
        restText = component ? ReadField(*component, target.field) : ToText(driven.IsActive());
}

void Channel::Restart() {
    // Forgetting the last text makes the new clip write its own, even if it is the same key again.
    shownText = nullptr;
    if (target.IsBlended() && node && (component || !target.type)) fadeStart = Read();
}

void Channel::Show(const Curve* curve, float time, float weight) {
    if (!node || (target.type && !component)) return;
    if (!target.IsBlended()) {
        if (const std::string* text = curve ? curve->TextAt(time) : &restText) ShowText(*text);
        return;
    }
    const Vec4 value = curve ? OnRest(curve->ValueAt(time)) : rest;
    if (weight >= 1) return Write(value);
    Write(target.kind == Kind::Rotation ? Packed(Lerp(Unpacked(fadeStart), Unpacked(value), weight))
                                        : glm::mix(fadeStart, value, weight));
}

Vec4 Channel::Read() const {
    switch (target.kind) {
        case Kind::Position: return {node->localPosition, 0};
        case Kind::Rotation: return Packed(node->localRotation);
        case Kind::Scale: return {node->localScale, 0};
        default:
            Vec4 value(0);
            // A field narrower than four floats leaves the others at zero.
            std::memcpy(static_cast<void*>(&value), Locate(*component, *field), target.width * sizeof(float));
            return value;
    }
}

void Channel::Write(Vec4 value) {
    switch (target.kind) {
        case Kind::Position: node->localPosition = value; break;
        case Kind::Rotation: node->localRotation = Unpacked(value); break;
        case Kind::Scale: node->localScale = value; break;
        default: std::memcpy(Locate(*component, *field), &value, target.width * sizeof(float));
    }
}

Vec4 Channel::OnRest(Vec4 value) const {
    switch (target.kind) {
        case Kind::Position: return rest + value;
        // The rest rotation stands on the left, so the key turns the node within its rest pose.
        case Kind::Rotation: return Packed(Unpacked(rest) * Euler(value));
        // A rest scale of 2 with a key of 1.5 shows 3.
        case Kind::Scale: return rest * value;
        default: return value;
    }
}

void Channel::ShowText(const std::string& text) {
    // Compares addresses, not words: text is written when the key changes, not on each frame, so a
    // value set elsewhere in between stays.
    if (std::exchange(shownText, &text) == &text) return;
    if (component)
        WriteField(*component, target.field, text);
    else
        node->SetActive(*FromText<bool>(text));
}

}  // namespace merinth
