/*
 * Builds shapes as bare polygon faces: Loft skins a stack of loops, and FaceOutward can then
 * settle which way the whole skin points, measuring from the centre of the bounds.
 */
#include "engine/render/model/shell.h"

namespace merinth {

Shell Shell::Loft(const std::vector<Loop>& loops, bool hasCaps) {
    Shell shell;
    for (size_t level = 1; level < loops.size(); ++level) {
        const Loop &low = loops[level - 1], &high = loops[level];
        for (size_t i = 0; i < low.size(); ++i) {
            const size_t next = (i + 1) % low.size();
            shell.faces.push_back({low[i], low[next], high[next], high[i]});
        }
    }
    if (hasCaps) {
        // The first cap is reversed and the last is not, so the two face opposite ways. Both need
        // at least one loop to exist.
        shell.faces.emplace_back(loops.front().rbegin(), loops.front().rend());
        shell.faces.push_back(loops.back());
    }
    return shell;
}

Bounds Shell::GetBounds() const {
    Bounds bounds;
    for (const Loop& face : faces)
        for (Vec3 point : face) bounds.Add(point);
    return bounds;
}

void Shell::FaceOutward() {
    const Vec3 center = GetBounds().Center();
    // Six times the signed volume, summed over a fan of triangles in each face. Only its sign
    // counts, and all faces flip together, so they must already agree with one another.
    float volume = 0;
    for (const Loop& face : faces)
        for (size_t i = 2; i < face.size(); ++i)
            volume += glm::dot(face[0] - center, glm::cross(face[i - 1] - face[0], face[i] - face[0]));
    if (volume < 0)
        for (Loop& face : faces) std::ranges::reverse(face);
}

}  // namespace merinth
