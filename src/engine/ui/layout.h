#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace merinth {

/// Places an element's active children in order, whatever their own anchors and positions.
class Layout : public Component {
public:
    Vec2 spacing{0};
    /// Left, top, right, bottom.
    Vec4 padding{0};
    /// Where the children gather when there is room to spare; written like an anchor.
    Anchor align;

    /// The active children that it places.
    std::vector<const Node*> Members() const;
    /// The size that holds the members, given the element's own.
    virtual Vec2 ContentSize(Vec2 size) const = 0;
    /// A cell of `rect` for each member.
    virtual std::vector<Rect> Cells(const Rect& rect, const std::vector<const Node*>& members) const = 0;

protected:
    Vec2 PaddingSize() const { return {padding.x + padding.z, padding.y + padding.w}; }
};

/// Members side by side, each at its own size. One whose anchor stretches across the line spans it.
class LineLayout : public Layout {
public:
    Vec2 ContentSize(Vec2 size) const override;
    std::vector<Rect> Cells(const Rect& rect, const std::vector<const Node*>& members) const override;

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    int axis;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Members in equal cells, row by row.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100};
    /// 0: as many as fit.
    int columns = 0;
    /// Aligns a last, shorter row by itself.
    bool alignLastRow = false;

    Vec2 ContentSize(Vec2 size) const override;
    std::vector<Rect> Cells(const Rect& rect, const std::vector<const Node*>& members) const override;

private:
    int ColumnsIn(float width) const;
    Vec2 BlockSize(int count, int across) const;
};

/// Sizes the element to what its layout or its text needs.
class FitContent : public Component {
public:
    bool width = false;
    bool height = false;
    /// 0: no limit.
    Vec2 maxSize{0};
};

}  // namespace merinth
