/*
 * Caches rasterised pictures by key and packs them into shared page textures, in rows called
 * shelves. Get rasterises a new key once and uploads whatever has no texture. NextFrame now and
 * then drops stale entries and empties the shelves; the survivors keep their pixels and are packed
 * afresh when next asked for.
 */
#include "engine/ui/drawing/atlas.h"

namespace merinth {
namespace {

constexpr int kPageSide = 1024;
constexpr int kTallestShelf = 256;
constexpr int kShelfStep = 16;
// Keeps neighbours from bleeding in.
constexpr int kBorder = 1;
constexpr size_t kPixelsBetweenSweeps = 4'000'000;
constexpr int kFramesKeptUnused = 120;

}  // namespace

// The key must cover all that shapes the picture, as `rasterise` is not called for a known one.
// Use the result before the next NextFrame, which may drop it.
const Atlas::Entry& Atlas::Get(const std::string& key, const std::function<Raster()>& rasterise) {
    auto found = entries.find(key);
    if (found == entries.end()) {
        found = entries.emplace(key, Entry{rasterise()}).first;
        const auto& pixels = found->second.raster.pixels;
        found->second.isOpaque = std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
        heldPixels += pixels.size();
    }
    Entry& entry = found->second;
    entry.lastUsed = frame;
    if (!entry.texture) Upload(entry);
    return entry;
}

void Atlas::NextFrame() {
    ++frame;
    if (heldPixels < pixelsAfterSweep + kPixelsBetweenSweeps) return;
    // Something that changes every frame fills the atlas fast, and is then not worth keeping for long.
    const int kept = pixelsAfterSweep > kPixelsBetweenSweeps ? 1 : kFramesKeptUnused;
    // `frame` has already moved on, so a limit of 1 keeps just what the frame before used.
    std::erase_if(entries, [&](const auto& entry) { return frame - entry.second.lastUsed > kept; });
    shelves.clear();
    heldPixels = 0;
    for (auto& [key, entry] : entries) {
        entry.texture = {};
        heldPixels += entry.raster.pixels.size();
    }
    pixelsAfterSweep = heldPixels;
}

void Atlas::Upload(Entry& entry) {
    const Bitmap bordered = entry.raster.ToBitmap(kBorder);
    PixelSize corner{0};
    // Too big for a shelf, so it gets a texture of its own.
    if (bordered.size.y > kTallestShelf || bordered.size.x > kPageSide) {
        entry.texture = std::make_shared<Texture>(bordered.size);
    } else {
        Shelf& shelf = ShelfFor(bordered.size);
        entry.texture = shelf.page;
        corner = shelf.freeCorner;
        shelf.freeCorner.x += bordered.size.x;
    }
    entry.texture->Write(corner, bordered);
    const Vec2 topLeft = corner + kBorder;
    const Vec2 size = entry.raster.size;
    const Vec2 whole = entry.texture->Size();
    // Bottom left, then top right, with rows counted downwards. A 10 by 20 raster at a page's
    // origin runs from (1, 21) to (11, 1), over 1024.
    entry.uv = {(topLeft + Vec2(0, size.y)) / whole, (topLeft + Vec2(size.x, 0)) / whole};
}

Atlas::Shelf& Atlas::ShelfFor(PixelSize size) {
    // Rounded up so that similar heights share a shelf: 20 becomes 32.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.freeCorner.x + size.x <= kPageSide) return shelf;

    // With no shelves yet, `top` is the page's end, which forces a new page.
    const int top = shelves.empty() ? kPageSide : shelves.back().freeCorner.y + shelves.back().height;
    if (top + height <= kPageSide) return shelves.emplace_back(Shelf{shelves.back().page, {0, top}, height});
    return shelves.emplace_back(Shelf{std::make_shared<Texture>(PixelSize(kPageSide)), {0, 0}, height});
}

}  // namespace merinth
