/*
 * Connects the canvases to the renderer and the pointers. In the input phase each pointer drives a
 * router of its own; when the renderer asks for the overlay, Draw walks the canvases through Visit
 * and paints the graphics of each element.
 */
#include "engine/ui/interface.h"

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/drawing/sprite_art.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace merinth {

Interface::Interface() {
    auto& renderer = SystemOf<Renderer>();
    renderer.drawOverlay = [this](PixelSize size) { Draw(size); };
    renderer.drawSprite = [](const std::string& name, PixelSize size) {
        return SpriteArt::Named(name).Rasterise(size).ToBitmap();
    };
}

// Defined here because the header only declares Painter, and unique_ptr needs the whole type to
// delete it.
Interface::~Interface() = default;

void Interface::Step(Phase phase) {
    if (phase != Phase::Input || canvases.empty()) return;
    for (const Pointer& pointer : Input::Pointers()) {
        routersByPointer[pointer.id].Step(pointer);
        // The router takes its step before it goes, so it still sees the touch being released. The
        // mouse keeps its router between presses.
        if (pointer.id != Pointer::kMouse && !pointer.held) routersByPointer.erase(pointer.id);
    }
}

void Interface::SettleScrollViews() {
    for (ScrollView* view : scrollViews) view->Settle();
}

void Interface::Visit(const ElementVisitor& visit) {
    SettleScrollViews();
    std::vector<Canvas*> ordered = canvases;
    // False sorts before true, so canvases in the world come first and lie beneath those on the
    // screen. Equal orders keep their place in the list.
    std::ranges::stable_sort(ordered, {},
                             [](const Canvas* canvas) { return std::pair(!canvas->inWorld, canvas->sortOrder); });
    for (const Canvas* canvas : ordered) VisitElements(*canvas, visit);
}

void Interface::Draw(Vec2 screenSize) {
    if (!painter) painter = std::make_unique<Painter>();
    painter->Begin(screenSize);
    Visit([&](const ElementParts& parts, const Placement& placement) {
        if (placement.ScreenBounds().Within(placement.clip).IsEmpty()) return;
        // A mask that hides its image still lets the other graphic and the text through.
        const Graphic* image = parts.mask && !parts.mask->showImage ? nullptr : parts.image;
        for (const Graphic* graphic : {image, parts.otherGraphic, static_cast<const Graphic*>(parts.text)})
            if (graphic && graphic->color.a > 0) Guarded(graphic, [&] { graphic->Paint(*painter, placement); });
    });
    painter->End();
}

}  // namespace merinth
