/*
 * Finds sprites by name, checks their definitions, and draws them at the size asked for. A
 * definition that shows a model goes to the portrait code. Any other becomes a single SVG text,
 * with nested sprites and shared definitions written into it, which librsvg renders. Icons then
 * get their outline, and those drawn from SVG a bevel too. The check takes the same path as far as
 * parsing, without drawing.
 */
#include "engine/ui/drawing/sprite_art.h"

#include <librsvg/rsvg.h>

#include "engine/ui/drawing/model_sprite.h"

namespace merinth {
namespace {

constexpr Vec2 kDefaultSize{100};
constexpr int kDeepestNesting = 8;
// A soft sprite has no detail that needs more.
constexpr float kSoftSide = 256;
// The finish of an icon, as shares of its size.
constexpr float kOutline = 0.04f;
constexpr float kShadowDrop = 0.025f;
constexpr float kBevel = 0.035f;
constexpr Color kInk = Color::FromRgb(0x1d1a2f);

using SvgHandle = std::unique_ptr<RsvgHandle, void (*)(void*)>;

/// A copy in which each <draw sprite=".." x y size> has become that sprite's own shapes.
Element WithSpritesDrawnIn(Element element, int depth = 0) {
    if (element.kind == "draw") {
        // A sprite that draws itself would expand without end, so the ninth draw inside another
        // throws. Ordinary groups do not add to the depth, and neither do siblings, as each call
        // has its own copy.
        if (++depth > kDeepestNesting) throw ContentError(element, "the sprite {} draws itself", element["sprite"]);
        const Element& other = Content::Get("sprite", element["sprite"]);
        const float width = other.Get("size", kDefaultSize).x;
        // SVG applies these from right to left: the sprite is scaled, then moved by x and y, then
        // given the element's own transform. One that is 100 wide, drawn with size 25, gets
        // scale(0.25), and its height shrinks alike.
        const std::string transform =
            fmt::format("{} translate({} {}) scale({})", element["transform"], element.Get("x", 0.f),
                        element.Get("y", 0.f), element.Get("size", width) / width);
        element = element.Make("g", {{"transform", transform}});
        element.children = ExpandParameters(other).children;
    }
    // This also walks the shapes just put in, so draws inside a drawn sprite are replaced as well.
    for (Element& child : element.children) child = WithSpritesDrawnIn(std::move(child), depth);
    return element;
}

/// The children of any <svgdefs> that `xml` refers to, directly or not.
void AddSharedDefs(std::string& xml) {
    std::set<const Element*> added;
    // Repeats until a round adds nothing, because an added definition may refer to one that the
    // round had already passed over. The first round always runs, as no set has SIZE_MAX elements.
    for (size_t before = SIZE_MAX; std::exchange(before, added.size()) != added.size();)
        for (const Element* defs : Content::All("svgdefs"))
            for (const Element& shared : defs->children) {
                // The character after the id must match too, or "#glow" would be found inside
                // "#glow2". The two forms are url(#glow) and href="#glow".
                const std::string mark = '#' + shared["id"];
                const bool isUsed = xml.find(mark + ')') != xml.npos || xml.find(mark + '"') != xml.npos;
                if (isUsed && added.insert(&shared).second) xml += fmt::format("<defs>{}</defs>", shared.Xml());
            }
}

SvgHandle ParseSvg(const Element& definition) {
    std::string shapes = WithSpritesDrawnIn(ExpandParameters(definition)).InnerXml();
    AddSharedDefs(shapes);
    // Without a kept aspect ratio the picture fills the whole raster, even where rounding or
    // clamping has changed the proportions.
    const std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {}' preserveAspectRatio='none' "
        "stroke-linejoin='round' stroke-linecap='round'>{}</svg>",
        ToText(definition.Get("size", kDefaultSize)), shapes);
    SvgHandle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr),
                     g_object_unref);
    if (!handle) throw ContentError(definition, "the sprite {} is no valid SVG", definition.Name());
    return handle;
}

Raster DrawSvg(const Element& definition, PixelSize pixels) {
    Raster raster(pixels);
    const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};
    rsvg_handle_render_document(ParseSvg(definition).get(), raster.Pen().get(), &viewport, nullptr);
    return raster;
}

/// Tints the rim that the shape, shifted down by `shift`, leaves uncovered.
void ShadeRim(cairo_t* pen, cairo_surface_t* shape, float shift, Color tint) {
    // The group keeps the erasing below to the tinted copy; drawn directly, it would cut holes in
    // the icon.
    cairo_push_group(pen);
    cairo_set_operator(pen, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgba(pen, tint.r, tint.g, tint.b, tint.a);
    cairo_mask_surface(pen, shape, 0, 0);
    cairo_set_operator(pen, CAIRO_OPERATOR_DEST_OUT);
    // A positive shift leaves a rim at the top and, a third as wide, at the left; a negative one
    // at the bottom and right.
    cairo_set_source_surface(pen, shape, shift / 3, shift);
    cairo_paint(pen);
    // This also brings back the operator from before the group, so the rim is painted over the
    // icon in the normal way.
    cairo_pop_group_to_source(pen);
    cairo_paint(pen);
}

/// The finish that all icons share: a dark outline with a drop, and a lit and a shaded rim.
Raster FinishedAsIcon(Raster plain, bool bevelled) {
    constexpr int kStamps = 16;
    const float side = std::min(plain.size.x, plain.size.y);
    // Opened for its surface alone, and held because the surface is used until the end.
    const auto source = plain.Pen();
    cairo_surface_t* shape = cairo_get_target(source.get());
    Raster finished(plain.size);
    const auto owner = finished.Pen();
    cairo_t* pen = owner.get();

    cairo_set_source_rgb(pen, kInk.r, kInk.g, kInk.b);
    // Sixteen copies around a circle merge into an outline. For a side of 100 they lie 4 pixels
    // out, and those below the centre 2.5 pixels further down.
    for (int i = 0; i < kStamps; ++i) {
        const Vec2 offset = Vec2(std::cos(2 * kPi * i / kStamps), std::sin(2 * kPi * i / kStamps)) * kOutline * side;
        cairo_mask_surface(pen, shape, offset.x, offset.y + (offset.y > 0 ? kShadowDrop * side : 0));
    }
    // The picture covers the middle of the stamps, so that ink shows just around it.
    cairo_set_source_surface(pen, shape, 0, 0);
    cairo_paint(pen);
    if (bevelled) {
        ShadeRim(pen, shape, kBevel * side, kWhite.WithAlpha(0.4f));
        ShadeRim(pen, shape, -kBevel * side, kInk.WithAlpha(0.22f));
    }
    return finished;
}

void CheckSprite(const Element& definition) {
    definition.AllowOnly({"name", "size", "slice", "icon", "soft", "model", "template", "view", "zoom", "focus"});
    const SpriteArt art(definition);
    // Written so that a size that is not a number fails too. The width is also a divisor when
    // another sprite draws this one.
    if (!(art.size.x > 0 && art.size.y > 0)) throw ContentError(definition, "a sprite needs a size above zero");
    if (IsModelSprite(definition))
        CheckModelSprite(definition);
    else
        ParseSvg(definition);
}

const Element& DefinitionOf(const std::string& name) {
    if (!name.starts_with('@')) return Content::Get("sprite", name);
    // SpriteArt refers to its definition without copying it, so the ones made here need a lasting
    // place, and a map never moves its elements.
    static std::map<std::string, Element> picturesOfTemplates;
    const Element picture{.kind = "sprite", .attributes = {{"template", name.substr(1)}, {"view", "25 28 0"}}};
    return picturesOfTemplates.try_emplace(name, picture).first->second;
}

}  // namespace

DEFINITION("sprite", CheckSprite);
DEFINITION("svgdefs", nullptr);

const SpriteArt& SpriteArt::Named(const std::string& name) {
    static std::unordered_map<std::string, SpriteArt> known;
    static int revision = 0;
    if (std::exchange(revision, Content::Revision()) != revision) known.clear();
    const auto found = known.find(name);
    // References given out earlier survive the map's growth. If the definition is not found, the
    // throw comes before anything is added.
    return found != known.end() ? found->second : known.emplace(name, DefinitionOf(name)).first->second;
}

// The definition is kept by reference and must outlive this. isModel has to be declared before
// isIcon, which takes it as its default.
SpriteArt::SpriteArt(const Element& definition)
    : size(definition.Get("size", kDefaultSize)),
      slice(definition.Get("slice", Vec4(0))),
      definition(definition),
      isModel(IsModelSprite(definition)),
      isIcon(definition.Get("icon", isModel)),
      isSoft(definition.Get("soft", false)) {}

PixelSize SpriteArt::PixelsFor(Vec2 shownPixels) const {
    const float longest = isSoft ? kSoftSide : Raster::kLongestSide;
    // Each side is clamped by itself: 4000 by 1000 becomes 2048 by 1000. The lower bound keeps a
    // tiny sprite from getting an empty raster.
    return glm::clamp(glm::round(shownPixels), Vec2(1), Vec2(longest));
}

Raster SpriteArt::Rasterise(PixelSize pixels) const {
    Raster raster = isModel ? DrawModelSprite(definition, pixels) : DrawSvg(definition, pixels);
    return isIcon ? FinishedAsIcon(std::move(raster), !isModel) : raster;
}

}  // namespace merinth
