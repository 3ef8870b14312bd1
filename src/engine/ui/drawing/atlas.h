#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/render/gl/texture.h"
#include "engine/ui/drawing/raster.h"
#include "engine/ui/rect.h"

namespace merinth {

/// Keeps the rasters in use, and packs them into a few shared textures so that they draw in few batches.
class Atlas {
public:
    struct Entry {
        Raster raster;
        std::shared_ptr<Texture> texture;
        /// From the raster's bottom left to its top right.
        Rect uv;
        bool isOpaque = false;
        int lastUsed = 0;
    };

    /// `rasterise` is called only when the key is new. The entry holds until the next frame.
    const Entry& Get(const std::string& key, const std::function<Raster()>& rasterise);
    /// Starts the packing afresh, without what has gone out of use, when too much has gathered.
    void NextFrame();

private:
    struct Shelf {
        std::shared_ptr<Texture> page;
        PixelSize freeCorner;
        int height;
    };

    void Upload(Entry& entry);
    Shelf& ShelfFor(PixelSize size);

    std::unordered_map<std::string, Entry> entries;
    std::vector<Shelf> shelves;
    size_t heldPixels = 0;
    size_t pixelsAfterSweep = 0;
    int frame = 0;
};

}  // namespace merinth
