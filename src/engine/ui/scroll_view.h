#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace merinth {

/// Moves `content` inside its parent by drag, inertia and wheel. Writing the content's localPosition scrolls too.
class ScrollView : public Component, public PointerHandler {
public:
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    /// Stretched along its parent to show which part is in view; hidden when all is.
    Ref<RectTransform> thumb;

    /// 0 is the top or left end, 1 the other.
    void ScrollTo(float fraction);
    /// Brings an element of the content as near to the middle as it can come.
    void Reveal(const Node& element);

    void OnPointerDown(const PointerEvent&) override { velocity = {}; }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { isDragged = false; }
    bool OnWheel(float notches) override;

    /// Brings the content back in range and the thumb up to date; the interface calls it before it looks.
    void Settle();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// The positions of the content that leave no gap.
    Rect Range() const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    Vec2 Offset() const { return content->localPosition; }
    void SetOffset(Vec2 offset);
    void JumpTo(Vec2 offset);

    Vec2 velocity{0};
    bool isDragged = false;
    bool isMoving = false;
};

}  // namespace merinth
