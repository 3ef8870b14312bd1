#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/world.h"

class dtCrowd;

namespace merinth {

class NavAgent;

/// Walks the agents over the walkable area, which is made from the live colliders (docs/physics.md).
class Navigation : public System {
public:
    /// The corners of the shortest walk, with both ends. When `to` cannot be reached, it ends as near as it can.
    /// Empty when either end is far from walkable ground.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
    /// Empty when there is no walkable ground within `reach` along x and z.
    std::optional<Vec3> NearestWalkable(Vec3 point, float reach);

    void Step(Phase phase) override;
    void OnSceneChange() override;

private:
    friend class NavAgent;

    void Add(NavAgent& agent) { agents.push_back(&agent); }
    void Remove(NavAgent& agent);
    void Move(NavAgent& agent, Vec3 step);

    /// Brings the mesh up to date, once a frame.
    void Prepare();
    /// Puts the agent into the crowd where its node is. False when there is no ground for it.
    bool Join(NavAgent& agent);
    void Leave(NavAgent& agent);
    void Steer(NavAgent& agent);
    void Follow(NavAgent& agent);
    void WalkStraight(NavAgent& agent);
    void Fly(NavAgent& agent);
    void Place(NavAgent& agent, Vec3 point);

    std::vector<NavAgent*> agents;
    std::unique_ptr<NavMesh> mesh;
    std::shared_ptr<dtCrowd> crowd;
    std::int64_t preparedFrame = -1;
};

}  // namespace merinth
