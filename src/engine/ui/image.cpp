/*
 * Paints a sprite, or a plain rectangle when there is none. Paint fits the art into the element's
 * rectangle, cuts that to the stretch the fill shows, and picks a raster from the painter's atlas.
 * One of three routes then emits the geometry: nine pieces for slice borders, a fan for a radial
 * fill, one quad for the rest. Masks use FilledPart too, so a change there also moves what
 * children are cut to.
 */
#include "engine/ui/image.h"

#include "engine/scene/declare.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/drawing/sprite_art.h"

namespace merinth {
namespace {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};
constexpr std::uint32_t kOpaqueWhite = 0xffffffff;

/// Draws the part of `area` that lies inside `shown`.
void PaintPart(Painter& painter, const Rect& area, const Rect& uv, const Rect& shown) {
    const Rect part = area.Within(shown);
    if (part.IsEmpty()) return;
    // The picture is cut in the same proportion as the area, so cropping does not squash it: with
    // 0 to 25 shown of an area from 0 to 100, u runs from 0 to 0.25 instead of 1.
    painter.Quad(part, {uv.At((part.min - area.min) / area.Size()), uv.At((part.max - area.min) / area.Size())});
}

void PaintSliced(Painter& painter, const SpriteArt& art, const Rect& area, float scale, const Rect& shown) {
    const Rect middle = area.Inset(art.slice * scale);
    const Rect uvMiddle = kWholePicture.Inset(art.slice / Vec4(art.size, art.size));
    // For an area 200 wide and a sprite 40 wide with side borders of 10 at scale 1, x runs 0, 10,
    // 190, 200 while u runs 0, 0.25, 0.75, 1.
    const Vec2 edges[] = {area.min, middle.min, middle.max, area.max};
    const Vec2 uvEdges[] = {{0, 0}, uvMiddle.min, uvMiddle.max, {1, 1}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            PaintPart(painter, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                      {{uvEdges[x].x, uvEdges[y].y}, {uvEdges[x + 1].x, uvEdges[y + 1].y}}, shown);
}

/// A fan from the middle, one triangle for each eighth of the turn.
void PaintRadial(Painter& painter, const Rect& area, float amount, bool clockwise) {
    // Zero eighths points straight up. Dividing by the longer component pushes the point out to
    // the square's edge. The corners fall on odd eighths, so no triangle cuts one off.
    const auto rim = [&](float eighths) {
        const Vec2 direction{std::sin(eighths * kPi / 4) * (clockwise ? 1 : -1), std::cos(eighths * kPi / 4)};
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    const float end = Clamp01(amount) * 8;
    // An amount of 0.3 ends at 2.4 eighths: two full triangles and one from 2 to 2.4.
    for (float from = 0; from < end; ++from)
        for (Vec2 uv : {Vec2(0.5f), rim(from), rim(std::min(from + 1, end))}) painter.Corner(area.At(uv), uv);
}

/// Borders that the rectangle cannot hold shrink, all alike. One that spans the sprite spans the rectangle.
float BorderScale(const SpriteArt& art, Vec2 size, float wanted) {
    const Vec2 borders{art.slice.x + art.slice.z, art.slice.y + art.slice.w};
    if (borders.y == 0) wanted = size.y / art.size.y;
    // Two borders of 20 in a width of 30 bring a wanted scale of 1 down to 0.75. An axis without
    // borders would divide by zero.
    for (int axis : {0, 1})
        if (borders[axis] > 0) wanted = std::min(wanted, size[axis] / borders[axis]);
    return wanted;
}

Rect Fitted(const Rect& rect, Vec2 natural, Image::Aspect aspect) {
    if (aspect == Image::Aspect::Stretch) return rect;
    const Vec2 ratios = rect.Size() / natural;
    // A 50 by 50 sprite in a 100 by 50 rectangle has ratios 2 and 1: Contain draws it 50 by 50,
    // Cover 100 by 100.
    const float scale = aspect == Image::Aspect::Contain ? std::min(ratios.x, ratios.y) : std::max(ratios.x, ratios.y);
    return {rect.Center() - natural * scale / 2.f, rect.Center() + natural * scale / 2.f};
}

}  // namespace

ENUM(Image::Fill, None, Horizontal, Vertical, Radial);
ENUM(Image::Aspect, Stretch, Contain, Cover);
COMPONENT(Graphic, Component) {
    FIELDS(color, takesPointer);
}
COMPONENT(Image, Graphic) {
    FIELDS(sprite, aspect, sliceScale, greyed, fill, fillAmount, fillOrigin);
    type.NodeAttributes({"sprite"});
}

Rect Image::FilledPart(const Rect& whole) const {
    if (fill != Fill::Horizontal && fill != Fill::Vertical) return whole;
    const int axis = fill == Fill::Horizontal ? 0 : 1;
    const float missing = whole.Size()[axis] * (1 - Clamp01(fillAmount));
    Rect part = whole;
    if (fillOrigin == 0)
        part.max[axis] -= missing;
    else
        part.min[axis] += missing;
    return part;
}

void Image::Paint(Painter& painter, const Placement& placement) const {
    // An icon that has not been given yet shows nothing, not a white square.
    if (!sprite && aspect != Aspect::Stretch) return;
    const SpriteArt* art = sprite ? &SpriteArt::Named(sprite.name) : nullptr;
    // Slice borders win over `aspect`, and further down over a radial fill.
    const bool isSliced = art && art->slice != Vec4(0);
    const Rect area = art && !isSliced ? Fitted(placement.rect, art->size, aspect) : placement.rect;
    const Rect shown = FilledPart(area.Within(placement.rect));
    if (shown.IsEmpty()) return;

    const float borderScale = isSliced ? BorderScale(*art, area.Size(), sliceScale) : 1;
    // A sliced sprite is rastered at the scale of its borders, so a panel can grow without needing
    // a larger raster.
    const Vec2 drawnSize = isSliced ? art->size * borderScale : area.Size();
    const PixelSize pixels = art ? art->PixelsFor(drawnSize * placement.RasterScale()) : PixelSize(1);
    const auto rasterise = [&] { return art ? art->Rasterise(pixels) : Raster(pixels, kOpaqueWhite); };
    painter.Use(painter.atlas.Get(fmt::format("{}:{}x{}", sprite.name, pixels.x, pixels.y), rasterise), placement,
                color, greyed);
    if (isSliced)
        PaintSliced(painter, *art, area, borderScale, shown);
    else if (fill == Fill::Radial)
        PaintRadial(painter, area, fillAmount, fillOrigin == 0);
    else
        PaintPart(painter, area, kWholePicture, shown);
}

}  // namespace merinth
