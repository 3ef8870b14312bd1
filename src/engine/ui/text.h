#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace merinth {

/// A label. It wraps, and shrinks until it fits its rectangle.
class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    Text() { color = Color::FromRgb(0xfff6e5); }

    std::string text;
    float fontSize = 30;
    /// It shrinks no further than this.
    float minFontSize = 10;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool bold = true;
    bool wrap = true;
    /// Reads <b>, <i> and <color=...>. Malformed markup shows as it is written.
    bool markup = true;
    /// The outline's width as a share of the font size.
    float outline = 0.09f;
    Color outlineColor = Color::FromRgb(0x1d1a2f);

    /// A tag such as "ja" or "ar" that picks the glyph forms of all labels.
    static void SetLanguage(std::string tag);

    /// The room it takes at `fontSize`, wrapped at `width` (0: not wrapped).
    Vec2 PreferredSize(float width = 0) const;
    /// The size it is drawn at in its rectangle.
    float FittedFontSize() const;
    bool Fits() const;
    bool HasMissingGlyphs() const;
    /// How far from the left edge a caret before this byte of a plain text stands.
    float CaretOffset(size_t index) const;
    void Paint(Painter& painter, const Placement& placement) const override;
};

}  // namespace merinth
