#pragma once

#include "engine/ui/drawing/raster.h"
#include "engine/ui/text.h"

struct _PangoLayout;

namespace merinth {

/// A label's lines, shaped at the largest size that fits a box. Measures are canvas units.
class TextBlock {
public:
    static constexpr float kUnbounded = 100000;

    TextBlock(const Text& label, Vec2 box);
    static std::string& Language();

    float FontSize() const { return fontSize; }
    Vec2 Size() const;
    bool Fits() const;
    bool HasMissingGlyphs() const;
    float CaretOffset(size_t index) const;
    Raster Rasterise(float scale) const;

private:
    void SetFontSize(float size);
    void ShrinkToFit();
    float Left() const;

    const Text& label;
    Vec2 box;
    float fontSize = 0;
    std::unique_ptr<_PangoLayout, void (*)(void*)> layout;
};

}  // namespace merinth
