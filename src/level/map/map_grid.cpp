/*
 * Turns a map's text picture into a grid of cells and answers questions about them. The
 * constructor cuts the text into rows, looks each letter up in the legend and stores the cells row
 * by row from the bottom. A second pass then fills in paint and height for cells whose keys leave
 * them open. Lookups by index go through At, which also answers for places beyond the picture.
 */
#include "level/map/map_grid.h"

#include "engine/core/text.h"
#include "engine/render/ground/terrain_data.h"

namespace merinth {
namespace {

/// From the bottom up, without white space.
std::vector<std::string> RowsOf(const Element& map) {
    std::vector<std::string> rows;
    // Each row goes in at the front, so the last line of text becomes row 0. Blank lines vanish
    // and do not count as rows.
    for (std::string line : Split(map.text, '\n')) {
        std::erase_if(line, [](unsigned char letter) { return std::isspace(letter); });
        if (!line.empty()) rows.insert(rows.begin(), line);
    }
    if (rows.empty()) throw ContentError(map, "the map has no picture");
    return rows;
}

MapGrid::Cell CellOf(char letter, const Element& key) {
    const int paint = key.Get("paint", 0);
    // The paint later indexes the vote array in BlendWithNeighbours, so a bad layer has to stop
    // here.
    if (paint < 0 || paint >= TerrainData::kLayerCount) throw ContentError(key, "there is no paint layer {}", paint);
    return {letter, &key, key.Get("ground", Ground::Floor), paint, key.Get("height", 0.f)};
}

}  // namespace

MapGrid::MapGrid(const Element& map, const Legend& legend) {
    const std::vector<std::string> rows = RowsOf(map);
    // The longest row sets the width. Shorter ones are filled up on the right with '#', which is
    // looked up in the legend like a drawn letter.
    size = Index(std::ranges::max(rows, {}, &std::string::size).size(), rows.size());
    for (std::string row : rows) {
        row.resize(size.x, '#');
        for (const char letter : row) cells.push_back(CellOf(letter, legend.Key(letter, map)));
    }
    // Blending in place does not depend on the order: votes come from cells whose key has
    // "ground", and those are never changed here.
    for (const Index& index : Indices()) BlendWithNeighbours(index);
}

// A key that says nothing of the ground stands on what most of its bare neighbours have.
void MapGrid::BlendWithNeighbours(Index index) {
    Cell& cell = cells[index.y * size.x + index.x];
    if (cell.key->Has("ground") || cell.key->Has("paint")) return;
    std::array<int, TerrainData::kLayerCount> votes{};
    float heights = 0;
    int count = 0;
    for (const Index& side : kSides) {
        const Cell other = At(index + side);
        // The ground is tested first because cells beyond the picture have a null key. At gives
        // them no walkable ground.
        if (other.ground != Ground::Floor || !other.key->Has("ground")) continue;
        ++votes[other.paint];
        heights += other.height;
        ++count;
    }
    // Searching from the back lets the highest layer win a tie. With votes {2, 2, 0} the search
    // stops at layer 1, and the subtraction turns the reverse position into that index.
    if (count > 0) cell.paint = votes.rend() - std::max_element(votes.rbegin(), votes.rend()) - 1;
    if (!cell.key->Has("height")) cell.height = Ratio(heights, count);
}

MapGrid::Cell MapGrid::At(Index index) const {
    // RowsOf refuses an empty picture, so size - 1 is never negative.
    const Index inside = glm::clamp(index, Index(0), size - 1);
    const Cell& nearest = cells[inside.y * size.x + inside.x];
    if (Holds(index)) return nearest;
    return {.ground = IsWalkable(nearest.ground) ? Ground::Wild : nearest.ground, .height = nearest.height};
}

std::vector<MapGrid::Index> MapGrid::Indices() const {
    std::vector<Index> indices;
    // The same order as `cells`: in a grid 3 wide, i = 4 is cell (1, 1).
    for (int i = 0; i < size.x * size.y; ++i) indices.emplace_back(i % size.x, i / size.x);
    return indices;
}

std::pair<Vec2, Vec2> MapGrid::WalkableBounds() const {
    // The bounds start inside out, so the first walkable cell replaces both. Without such a cell
    // they are returned that way, with least above greatest.
    Vec2 least = Corner() + Extent(), greatest = Corner();
    for (const Index& index : Indices()) {
        if (!IsWalkable(At(index).ground)) continue;
        least = glm::min(least, CenterOf(index) - kCellSize / 2);
        greatest = glm::max(greatest, CenterOf(index) + kCellSize / 2);
    }
    return {least, greatest};
}

}  // namespace merinth
