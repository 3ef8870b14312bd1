/*
 * Measures and paints labels, leaving the setting of the text to TextBlock. PreferredSize
 * remembers its results in a table shared by all labels, and Paint fetches its raster from the
 * painter's atlas; both look up by a key built on ShapeKey. A new field that changes how text is
 * set must therefore join that key, or stale results will be used.
 */
#include "engine/ui/text.h"

#include "engine/scene/declare.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/drawing/text_block.h"

namespace merinth {
namespace {

constexpr size_t kMostRememberedSizes = 4096;

/// All that decides how the label is set in a box.
std::string ShapeKey(const Text& label, Vec2 box) {
    // The box counts in whole units, so widths of 100.2 and 100.4 share an entry. The language is
    // included so that changing it misses the old entries. The vertical alignment is left out
    // because it only moves the finished raster.
    return fmt::format("{}|{} {} {} {} {:d}{:d}{:d}{} {}", label.text, RoundToInt(box.x), RoundToInt(box.y),
                       label.fontSize, label.minFontSize, label.bold, label.wrap, label.markup,
                       static_cast<int>(label.align), TextBlock::Language());
}

TextBlock InOwnRect(const Text& label) {
    return TextBlock(label, LocalRect(label.GetNode()).Size());
}

/// Where in its rectangle the label gathers, as fractions with y up.
Vec2 Gravity(const Text& label) {
    // Relies on the order of the enumerators: Left, Center, Right give 0, 0.5, 1, and Top, Middle,
    // Bottom give 1, 0.5, 0.
    return {static_cast<int>(label.align) / 2.f, 1 - static_cast<int>(label.verticalAlign) / 2.f};
}

}  // namespace

ENUM(Text::Align, Left, Center, Right);
ENUM(Text::VerticalAlign, Top, Middle, Bottom);
COMPONENT(Text, Graphic) {
    FIELDS(text, fontSize, minFontSize, align, verticalAlign, bold, wrap, markup, outline, outlineColor);
}

void Text::SetLanguage(std::string tag) {
    TextBlock::Language() = std::move(tag);
}

Vec2 Text::PreferredSize(float width) const {
    static std::unordered_map<std::string, Vec2> known;
    // Emptied as a whole, and before the lookup, so that the entry found below stays valid.
    if (known.size() > kMostRememberedSizes) known.clear();
    const Vec2 box{width > 0 ? width : TextBlock::kUnbounded, TextBlock::kUnbounded};
    const auto [entry, isNew] = known.try_emplace(ShapeKey(*this, box));
    // Leaves at least one unit to spare: a width of 80.3 becomes 82.
    if (isNew) entry->second = glm::ceil(TextBlock(*this, box).Size()) + 1.f;
    return entry->second;
}

float Text::FittedFontSize() const {
    return InOwnRect(*this).FontSize();
}

bool Text::Fits() const {
    return text.empty() || InOwnRect(*this).Fits();
}

bool Text::HasMissingGlyphs() const {
    return TextBlock(*this, Vec2(TextBlock::kUnbounded)).HasMissingGlyphs();
}

float Text::CaretOffset(size_t index) const {
    const TextBlock block = InOwnRect(*this);
    // The room left over is shared out by alignment: text 120 wide, centred in 200, starts at 40.
    return (LocalRect(GetNode()).Size().x - block.Size().x) * Gravity(*this).x + block.CaretOffset(index);
}

void Text::Paint(Painter& painter, const Placement& placement) const {
    if (text.empty()) return;
    const Vec2 box = placement.rect.Size();
    const float scale = placement.RasterScale();
    // Alpha is kept out of the key and applied when drawing, so a fading label reuses one raster.
    const std::string key = fmt::format("{} {} {} {} {}", ShapeKey(*this, box), scale, outline,
                                        ToText(color.WithAlpha(1)), ToText(outlineColor));
    const Atlas::Entry& entry = painter.atlas.Get(key, [&] { return TextBlock(*this, box).Rasterise(scale); });
    const Raster& raster = entry.raster;

    const Vec2 size = Vec2(raster.size) / raster.scale;
    const Vec2 margin(raster.margin / raster.scale);
    // The raster has a margin on every side that must not affect alignment. For a box of 200, a
    // raster of 128 and a margin of 4, centring puts the corner at 36 and the text itself at 40.
    Vec2 corner = placement.rect.min + (box - size + 2.f * margin) * Gravity(*this) - margin;
    // On whole pixels it stays sharp.
    const Affine& toScreen = placement.toScreen;
    // Rounds on the screen and maps back, but only where the x axis is unturned and scaled exactly
    // as the raster was asked for.
    if (toScreen.x == Vec2(scale, 0)) corner = toScreen.Undo(glm::round(toScreen(corner)));
    painter.Use(entry, placement, kWhite.WithAlpha(color.a), false);
    painter.Quad({corner, corner + size}, {{0, 0}, {1, 1}});
}

}  // namespace merinth
