/*
 * Moves the agents each frame, with Detour's crowd for those on the mesh. Step first ends the
 * walks that have arrived, then brings the mesh up to date, joins and steers the walkers, updates
 * the crowd once for all of them and copies the results to their nodes. Walkers that could not
 * join go straight, and fliers use neither mesh nor crowd. An agent's crowdIndex, planned and
 * placed tie it to the crowd, and Join, Leave and Place keep them in step.
 */
#include "engine/navigation/navigation.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "engine/navigation/nav_agent.h"

namespace merinth {
namespace {

constexpr int kMostAgents = 400;
constexpr float kWidestAgent = 1;
/// How far an agent or a destination may lie from walkable ground.
constexpr float kSnapReach = 4;
/// A destination that moves less than this share of the way there is not planned for again.
constexpr float kReplanShare = 0.12f;
/// The game has moved a node that is further than this from where it was put.
constexpr float kWarpDistance = 0.01f;

dtCrowdAgentParams ParamsOf(const NavAgent& agent) {
    constexpr float kAwareness = 4, kShortcutRange = 12, kHeight = 2;
    return {.radius = agent.radius,
            .height = kHeight,
            .maxAcceleration = agent.acceleration,
            .maxSpeed = agent.speed,
            .collisionQueryRange = agent.radius * kAwareness,
            .pathOptimizationRange = kShortcutRange,
            .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OBSTACLE_AVOIDANCE};
}

std::shared_ptr<dtCrowd> MakeCrowd(dtNavMesh& tiles) {
    std::shared_ptr<dtCrowd> crowd(dtAllocCrowd(), dtFreeCrowd);
    crowd->init(kMostAgents, kWidestAgent, &tiles);
    // Few samples: a crowd is to flow round each other, not to find the best way to.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 1;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    // Slot 0 is the one the agents use, since ParamsOf leaves obstacleAvoidanceType at zero.
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    return crowd;
}

Vec3 ToVec3(const float* values) {
    return {values[0], values[1], values[2]};
}

/// As far as the mesh allows.
void Slide(dtCrowd& crowd, dtCrowdAgent& walker, Vec3 goal) {
    // The corridor slides the point over the mesh and stops it at the edges. The crowd reads npos,
    // so the result is copied there. Without a target the corridor would keep the polygons back to
    // where it began and grow with every step, so it is cut to the one underfoot.
    walker.corridor.movePosition(&goal.x, const_cast<dtNavMeshQuery*>(crowd.getNavMeshQuery()), crowd.getFilter(0));
    dtVcopy(walker.npos, walker.corridor.getPos());
    if (walker.targetState == DT_CROWDAGENT_TARGET_NONE)
        walker.corridor.reset(walker.corridor.getFirstPoly(), walker.npos);
}

}  // namespace

// Empty when either end has no mesh within kSnapReach.
std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to) {
    Prepare();
    const auto start = mesh->Nearest(from, kSnapReach), end = mesh->Nearest(to, kSnapReach);
    return start && end ? mesh->FindPath(*start, *end) : std::vector<Vec3>();
}

std::optional<Vec3> Navigation::NearestWalkable(Vec3 point, float reach) {
    Prepare();
    const auto spot = mesh->Nearest(point, reach);
    return spot ? std::optional(mesh->OnGround(spot->point)) : std::nullopt;
}

void Navigation::Prepare() {
    // The exchange stores this frame and answers whether it was stored already, so the work is
    // done once a frame however many callers there are.
    if (std::exchange(preparedFrame, Time::Frame()) == Time::Frame()) return;
    if (!mesh) {
        mesh = std::make_unique<NavMesh>();
        crowd = MakeCrowd(mesh->Tiles());
    }
    // A way may have opened or closed, and the polygons under the agents are new.
    if (mesh->Refresh())
        for (NavAgent* agent : agents) Leave(*agent);
}

// The agents leave while there is still a crowd to leave, and the crowd goes before the mesh it
// was built on. They stay listed and join the next crowd. Frames count up from 0, so -1 makes the
// next Prepare build afresh even within this frame.
void Navigation::OnSceneChange() {
    for (NavAgent* agent : agents) Leave(*agent);
    crowd.reset();
    mesh.reset();
    preparedFrame = -1;
}

void Navigation::Remove(NavAgent& agent) {
    Leave(agent);
    std::erase(agents, &agent);
}

// Keeps an agent that is still where it was placed. One that the game moved is taken out and added
// again at the nearest spot, as the crowd would otherwise pull it back. False means that no mesh
// is near or the crowd is full, for which addAgent answers -1, the value of kNotInCrowd.
bool Navigation::Join(NavAgent& agent) {
    if (agent.crowdIndex != NavAgent::kNotInCrowd && Distance(agent.Position(), agent.placed) < kWarpDistance)
        return true;
    Leave(agent);
    const auto spot = mesh->Nearest(agent.Position(), kSnapReach);
    if (!spot) return false;
    const dtCrowdAgentParams params = ParamsOf(agent);
    agent.crowdIndex = crowd->addAgent(&spot->point.x, &params);
    if (agent.crowdIndex == NavAgent::kNotInCrowd) return false;
    // An added agent starts at rest; handing over its velocity keeps a walker from stopping short
    // whenever the mesh changes.
    dtVcopy(crowd->getEditableAgent(agent.crowdIndex)->vel, &agent.velocity.x);
    Place(agent, spot->point);
    return true;
}

// The destination and velocity stay, so the walk can go on. Forgetting the plan makes Steer ask
// for the target again once the agent has rejoined.
void Navigation::Leave(NavAgent& agent) {
    if (agent.crowdIndex != NavAgent::kNotInCrowd) crowd->removeAgent(agent.crowdIndex);
    agent.crowdIndex = NavAgent::kNotInCrowd;
    agent.planned.reset();
}

// Join later compares the node with this position to tell whether the game has moved it.
void Navigation::Place(NavAgent& agent, Vec3 point) {
    agent.placed = mesh->OnGround(point);
    agent.GetNode().SetPosition(agent.placed);
}

void Navigation::Move(NavAgent& agent, Vec3 step) {
    if (agent.flies) return agent.GetNode().SetPosition(agent.Position() + step);
    Prepare();
    if (!Join(agent)) return Place(agent, agent.Position() + step);
    dtCrowdAgent& walker = *crowd->getEditableAgent(agent.crowdIndex);
    Slide(*crowd, walker, ToVec3(walker.npos) + step);
    agent.hasStepped = true;
    Place(agent, ToVec3(walker.npos));
}

void Navigation::Step(Phase phase) {
    if (phase != Phase::Navigation || agents.empty() || Time::Delta() == 0) return;
    for (NavAgent* agent : agents)
        if (agent->destination && agent->HasArrived()) agent->ResetPath();
    // Where only fliers are, no walkable area is made.
    if (std::ranges::any_of(agents, [](const NavAgent* agent) { return !agent->flies; })) {
        Prepare();
        // All are steered before the one update, since the crowd moves them together. One that
        // fails to join keeps kNotInCrowd, which sends it to WalkStraight below.
        for (NavAgent* agent : agents)
            if (!agent->flies && Join(*agent)) Steer(*agent);
        crowd->update(Time::Delta(), nullptr);
    }
    for (NavAgent* agent : agents) {
        if (agent->flies)
            Fly(*agent);
        else
            agent->crowdIndex == NavAgent::kNotInCrowd ? WalkStraight(*agent) : Follow(*agent);
        agent->TurnAlongPath();
    }
}

void Navigation::Steer(NavAgent& agent) {
    dtCrowdAgent& walker = *crowd->getEditableAgent(agent.crowdIndex);
    // Copied every frame so that changes the game makes to speed or radius take effect.
    walker.params = ParamsOf(agent);
    if (!agent.destination) {
        // The exchange clears the plan and tells whether there was one, so the crowd's target is
        // reset only once.
        if (std::exchange(agent.planned, std::nullopt)) crowd->resetMoveTarget(agent.crowdIndex);
        dtVset(walker.vel, 0, 0, 0);
        // One that stands does not step aside; the others go round it.
        walker.params.updateFlags = 0;
        return;
    }
    // The slack grows with distance: 10 units away the destination may shift by 1.2 before a new
    // plan, 1 unit away by only 0.12. This spares searches while chasing something far off.
    const float slack = kReplanShare * Distance(agent.Position(), *agent.destination);
    if (agent.planned && Distance(*agent.planned, *agent.destination) <= slack) return;
    agent.planned = agent.destination;
    if (const auto goal = mesh->Nearest(*agent.destination, kSnapReach))
        crowd->requestMoveTarget(agent.crowdIndex, goal->polygon, &goal->point.x);
    else
        agent.ResetPath();
}

void Navigation::Follow(NavAgent& agent) {
    dtCrowdAgent& walker = *crowd->getEditableAgent(agent.crowdIndex);
    if (agent.destination) agent.velocity = Flat(ToVec3(walker.vel));
    // The crowd parts any two evenly, which would let a pack carry its prey off.
    const bool stands = !std::exchange(agent.hasStepped, false) && !agent.destination;
    // The position in placed already includes any Move, so sliding back to it undoes only the
    // crowd's push. The step mark is cleared even for a walking agent, because its exchange comes
    // first in the condition.
    if (agent.speed == 0 || (agent.holdsGround && stands)) Slide(*crowd, walker, agent.placed);
    Place(agent, ToVec3(walker.npos));
}

void Navigation::WalkStraight(NavAgent& agent) {
    if (!agent.destination) return;
    const Vec3 way = agent.WayTo(*agent.destination);
    agent.velocity = Normalized(way) * agent.speed;
    // MoveTowards stops at the end of the way, so a long frame cannot overshoot the destination.
    Place(agent, agent.Position() + MoveTowards(Vec3(0), way, agent.speed * Time::Delta()));
}

// Brakes in time to stop where it is sent.
void Navigation::Fly(NavAgent& agent) {
    Vec3 wanted{0};
    if (agent.destination) {
        const Vec3 way = agent.WayTo(*agent.destination);
        // Braking at acceleration a from speed sqrt(2 * a * d) takes just the distance d. With the
        // defaults of 30 and 3.5 the brakes come on about 0.2 units before the goal, as 3.5 * 3.5
        // / 60 is 0.204.
        wanted = Normalized(way) * std::min(agent.speed, std::sqrt(2 * agent.acceleration * Length(way)));
    }
    agent.velocity = MoveTowards(agent.velocity, wanted, agent.acceleration * Time::Delta());
    agent.GetNode().SetPosition(agent.Position() + agent.velocity * Time::Delta());
}

}  // namespace merinth
