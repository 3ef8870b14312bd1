/*
 * Shapes a label's text with Pango, searches for a font size that fits the box, and draws the
 * lines with Cairo. The constructor does all the shaping: text or markup first, then the width,
 * then the wanted size, and a search for a smaller one if that overflows. After it the methods
 * just read the layout, so one block can be rasterised at several scales. The label is kept by
 * reference and must outlive the block. A change of language reaches the choice of fonts only in
 * blocks built after it.
 */
#include "engine/ui/drawing/text_block.h"

#include <pango/pangocairo.h>

#include "engine/core/text.h"
#include "engine/ui/drawing/markup.h"

namespace merinth {
namespace {

// The fonts' own line heights are far apart (Arabic's is over two), so all are set alike.
constexpr float kLineHeight = 1.16f;
constexpr int kShrinkRounds = 5;
// Shares of the font size: the outline's drop, and the extra weight of outlined bold type.
constexpr float kShadowDrop = 0.06f;
constexpr float kExtraWeight = 0.014f;

/// Unhinted, so that a layout holds at any scale.
PangoContext* SharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        return made;
    }();
    // Set on every call, since the context is made once but the language may change.
    pango_context_set_language(context, pango_language_from_string(TextBlock::Language().c_str()));
    return context;
}

std::string Families() {
    // Chinese, Japanese and Korean share characters whose shapes differ by region, so the language
    // picks the font. "zh-TW" and "zh-Hant" give TC, and any tag not matched, "en" included, gives
    // SC.
    const std::string tag = ToLower(TextBlock::Language());
    const char* forms = tag.starts_with("ja")                           ? "JP"
                        : tag.starts_with("ko")                         ? "KR"
                        : Contains(tag, "-tw") || Contains(tag, "hant") ? "TC"
                                                                        : "SC";
    return fmt::format("Noto Sans,Noto Sans Arabic,Noto Sans CJK {}", forms);
}

PangoRectangle LogicalExtents(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return logical;
}

void SetSource(cairo_t* pen, Color color) {
    cairo_set_source_rgba(pen, color.r, color.g, color.b, color.a);
}

}  // namespace

std::string& TextBlock::Language() {
    static std::string tag = "en";
    return tag;
}

TextBlock::TextBlock(const Text& label, Vec2 box)
    : label(label), box(box), layout(pango_layout_new(SharedContext()), g_object_unref) {
    // Pango needs valid UTF-8; broken bytes become replacement characters.
    const std::unique_ptr<char, void (*)(void*)> valid(g_utf8_make_valid(label.text.c_str(), -1), g_free);
    // Where the tags do not pair up, the label shows its text as written, tags and all.
    const auto markup = label.markup && Contains(label.text, "<") ? ToPangoMarkup(valid.get()) : std::nullopt;
    if (markup)
        pango_layout_set_markup(layout.get(), markup->c_str(), -1);
    else
        pango_layout_set_text(layout.get(), valid.get(), -1);

    static_assert(static_cast<int>(Text::Align::Right) == PANGO_ALIGN_RIGHT);
    pango_layout_set_alignment(layout.get(), static_cast<PangoAlignment>(label.align));
    // Without a width, lines break only where the text itself has breaks.
    if (label.wrap && box.x < kUnbounded) pango_layout_set_width(layout.get(), pango_units_from_double(box.x));
    SetFontSize(label.fontSize);
    if (!Fits()) ShrinkToFit();
}

void TextBlock::SetFontSize(float size) {
    fontSize = std::clamp(size, 1.f, 1000.f);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, Families().c_str());
    pango_font_description_set_weight(font, label.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is not converted from points by the screen's resolution, so a size of 20
    // means 20 canvas units.
    pango_font_description_set_absolute_size(font, fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    PangoAttrList* present = pango_layout_get_attributes(layout.get());
    // The list may hold the bold, italic and colour spans of the markup, so it is copied and
    // extended. The change below replaces the line height of the previous call instead of piling
    // up another.
    PangoAttrList* attributes = present ? pango_attr_list_copy(present) : pango_attr_list_new();
    pango_attr_list_change(attributes,
                           pango_attr_line_height_new_absolute(pango_units_from_double(fontSize * kLineHeight)));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
}

// Whole sizes only: each new one loads the fonts anew.
void TextBlock::ShrinkToFit() {
    // Halves the gap between a size taken to fit and one known not to. From 40 with a minimum of
    // 10, for a text that fits up to 29, it tries 25, 32, 28, 30 and 29. The minimum itself is not
    // tested until the end.
    float fitting = std::min(label.minFontSize, fontSize);
    float tooLarge = fontSize;
    for (int round = 0; round < kShrinkRounds && tooLarge - fitting >= 2; ++round) {
        SetFontSize(std::floor((fitting + tooLarge) / 2));
        (Fits() ? fitting : tooLarge) = fontSize;
    }
    // The last size tried may have been too large, so the best one is set again.
    SetFontSize(fitting);
    // Breaking inside words is the last resort, for text that overflows even at the smallest size.
    // It may still be too tall after this.
    if (!Fits()) pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
}

Vec2 TextBlock::Size() const {
    const PangoRectangle logical = LogicalExtents(layout.get());
    return Vec2(logical.width, logical.height) / float{PANGO_SCALE};
}

// Centred or right-aligned lines in a set width start away from zero. Size leaves that gap out, so
// drawing and caret positions must subtract it.
float TextBlock::Left() const {
    return LogicalExtents(layout.get()).x / float{PANGO_SCALE};
}

bool TextBlock::Fits() const {
    return glm::all(glm::lessThanEqual(Size(), box + 0.5f));
}

bool TextBlock::HasMissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout.get()) > 0;
}

float TextBlock::CaretOffset(size_t index) const {
    // The index counts bytes of the shown text, without markup tags; one past the end is taken as
    // the end.
    const size_t length = std::string_view(pango_layout_get_text(layout.get())).size();
    PangoRectangle caret;
    pango_layout_get_cursor_pos(layout.get(), static_cast<int>(std::min(index, length)), &caret, nullptr);
    return caret.x / float{PANGO_SCALE} - Left();
}

Raster TextBlock::Rasterise(float scale) const {
    // Room for the outline, and for marks that reach out of the line.
    const float marginUnits = fontSize * (label.outline + 0.3f);
    const Vec2 whole = Size() + 2 * marginUnits;
    // Rounding up the size and both margins adds less than three pixels, which the four held back
    // absorb, so no side passes the limit.
    scale = std::min(scale, (Raster::kLongestSide - 4) / std::max(whole.x, whole.y));
    const float margin = std::ceil(marginUnits * scale);
    Raster raster(glm::ceil(Size() * scale) + 2 * margin);
    raster.scale = scale;
    raster.margin = margin;

    const auto owner = raster.Pen();
    cairo_t* pen = owner.get();
    // Comes before the scaling, so it is in pixels, and Left has to be scaled by hand.
    cairo_translate(pen, margin - Left() * scale, margin);
    cairo_scale(pen, scale, scale);
    if (label.outline > 0) {
        // Both outlines, in place and dropped, join one path and are stroked once, so a
        // translucent colour does not darken where they overlap.
        for (float drop : {0.f, kShadowDrop * fontSize}) {
            cairo_move_to(pen, 0, drop);
            pango_cairo_layout_path(pen, layout.get());
        }
        SetSource(pen, label.outlineColor);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        // A stroke lies half inside the letter, where the fill covers it, hence the doubling: an
        // outline of 0.1 at size 20 is stroked 4 wide and shows 2.
        cairo_set_line_width(pen, 2 * label.outline * fontSize);
        cairo_set_tolerance(pen, 0.3);
        cairo_stroke(pen);
    }
    // The label's alpha is left out, so the letters come out the same however faded it is.
    SetSource(pen, label.color.WithAlpha(1));
    const float spread = label.bold && label.outline > 0 ? kExtraWeight * fontSize : 0;
    // Outlined bold is drawn twice, slightly left and right; at size 50 that is 0.7 units each
    // way. Other text has no spread and stops after one pass.
    for (float shift : {-spread, spread}) {
        cairo_move_to(pen, shift, 0);
        pango_cairo_show_layout(pen, layout.get());
        if (spread == 0) break;
    }
    return raster;
}

}  // namespace merinth
