#pragma once

#include "engine/scene/world.h"
#include "engine/ui/placement.h"
#include "engine/ui/pointer_router.h"

namespace merinth {

class InputField;
class ScrollView;

/// The live canvases: hands them the pointer, and draws them.
class Interface : public System {
public:
    Interface();
    ~Interface() override;

    void Step(Phase phase) override;
    /// Draws all canvases over the framebuffer that is bound.
    void Draw(Vec2 screenSize);
    /// Everything that shows, from the bottom up.
    void Visit(const ElementVisitor& visit);
    void SettleScrollViews();

    std::vector<Canvas*> canvases;
    std::vector<ScrollView*> scrollViews;
    Ref<InputField> focusedField;

private:
    std::map<int, PointerRouter> routersByPointer;
    std::unique_ptr<class Painter> painter;
};

}  // namespace merinth
