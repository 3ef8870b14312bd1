/*
 * Works out where a layout's children go and how much room they need. Members picks the children,
 * ContentSize measures them for FitContent, and Cells returns one rectangle for each member in the
 * same order, which callers rely on to pair them by index. Nothing here moves a node; the cells
 * are only read when elements are placed.
 */
#include "engine/ui/layout.h"

#include "engine/scene/declare.h"
#include "engine/ui/placement.h"

namespace merinth {

COMPONENT(Layout, Component) {
    FIELDS(spacing, padding, align);
}
COMPONENT(RowLayout, Layout) {}
COMPONENT(ColumnLayout, Layout) {}
COMPONENT(GridLayout, Layout) {
    FIELDS(cellSize, columns, alignLastRow);
}
COMPONENT(FitContent, Component) {
    FIELDS(width, height, maxSize);
}

std::vector<const Node*> Layout::Members() const {
    std::vector<const Node*> members;
    for (const auto& child : GetNode().ChildNodes()) {
        if (!child->IsActive() || child->IsDestroyed()) continue;
        const RectTransform* rect = ElementParts(*child).rect;
        if (!rect || !rect->ignoreLayout) members.push_back(child.get());
    }
    return members;
}

Vec2 LineLayout::ContentSize(Vec2 size) const {
    const int across = 1 - axis;
    const std::vector<const Node*> members = Members();
    Vec2 content{0};
    for (const Node* member : members) {
        // Passing the axis keeps a member that stretches along the line at its own size there, as
        // it cannot fill a line it is helping to measure.
        const Vec2 own = ElementParts(*member).SizeIn(size - PaddingSize(), axis);
        content[axis] += own[axis] + (member == members.front() ? 0 : spacing[axis]);
        content[across] = std::max(content[across], own[across]);
    }
    return content + PaddingSize();
}

std::vector<Rect> LineLayout::Cells(const Rect& rect, const std::vector<const Node*>& members) const {
    const Rect inner = rect.Inset(padding);
    std::vector<Vec2> sizes;
    std::vector<float> shares;
    // One spacing is added because the loop takes one off for every member, though the gaps are
    // one fewer. With 100 of room, spacing 10 and two members of 30, the spare is 110 - 40 - 40 =
    // 30.
    float spare = inner.Size()[axis] + spacing[axis];
    float allShares = 0;
    for (const Node* member : members) {
        const ElementParts parts(*member);
        spare -= sizes.emplace_back(parts.SizeIn(inner.Size(), axis))[axis] + spacing[axis];
        allShares += shares.emplace_back(parts.rect ? parts.rect->grow : 0);
    }

    // A row runs to the right and a column down.
    const bool isRow = axis == 0;
    // Growing members use up the spare room, so the line starts at the edge; otherwise `align`
    // shifts it.
    float travelled = allShares > 0 ? 0 : spare * (isRow ? align.min.x : 1 - align.min.y);
    std::vector<Rect> cells;
    for (size_t i = 0; i < sizes.size(); ++i) {
        Vec2 size = sizes[i];
        // A spare of 30 with shares 1 and 2 adds 10 and 20. When members overflow, the spare is
        // negative and the growing ones shrink, at most to zero.
        size[axis] = std::max(0.f, size[axis] + spare * Ratio(shares[i], allShares));
        Vec2 corner = inner.min + (inner.Size() - size) * align.min;
        corner[axis] = isRow ? inner.min.x + travelled : inner.max.y - travelled - size.y;
        cells.push_back({corner, corner + size});
        travelled += size[axis] + spacing[axis];
    }
    return cells;
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float kRoundingSlack = 0.01f;
    if (columns > 0) return columns;
    // Columns take one gap fewer than their number, hence the added spacing: 320 wide with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps 2.999 from becoming 2. The
    // minimum of 1 protects the divisions by `across`.
    return std::max(1, FloorToInt(Ratio(width + spacing.x, cellSize.x + spacing.x) + kRoundingSlack));
}

Vec2 GridLayout::BlockSize(int count, int across) const {
    // Rows round up: 7 members at 3 across need 3. With no members the size would be minus one
    // gap, so it is held at zero.
    const Vec2 cells(std::min(count, across), (count + across - 1) / across);
    return glm::max(cells * (cellSize + spacing) - spacing, Vec2(0));
}

Vec2 GridLayout::ContentSize(Vec2 size) const {
    return BlockSize(static_cast<int>(Members().size()), ColumnsIn(size.x - PaddingSize().x)) + PaddingSize();
}

std::vector<Rect> GridLayout::Cells(const Rect& rect, const std::vector<const Node*>& members) const {
    const Rect inner = rect.Inset(padding);
    const int count = static_cast<int>(members.size());
    const int across = ColumnsIn(inner.Size().x);
    const float top = inner.max.y - (inner.Size().y - BlockSize(count, across).y) * (1 - align.min.y);
    std::vector<Rect> cells;
    for (int i = 0; i < count; ++i) {
        const int row = i / across;
        // For 7 members at 3 across, the rows pass 7, 4 and 1, which BlockSize caps to 3, 3 and 1
        // columns.
        const float rowWidth = BlockSize(alignLastRow ? count - row * across : across, across).x;
        const Vec2 topLeft = Vec2(inner.min.x + (inner.Size().x - rowWidth) * align.min.x, top) +
                             Vec2(i % across, -row) * (cellSize + spacing);
        cells.push_back({topLeft - Vec2(0, cellSize.y), topLeft + Vec2(cellSize.x, 0)});
    }
    return cells;
}

}  // namespace merinth
