#pragma once

#include <span>

#include "engine/scene/world.h"

namespace merinth {

/// Gives components their callbacks, in order. Any callback may change the tree, so every walk here goes over a
/// list of references and tests each entry's state again when its turn comes.
class Lifecycle {
public:
    static Lifecycle& Current() { return *World::Current().lifecycle; }

    /// Brings the trees in line with their active flags. All are created before any is enabled.
    void Refresh(std::span<Node* const> trees);
    void Refresh(Node& tree);
    /// Brings one component in line with its own flag and its node.
    void Refresh(Component& component);

    void Schedule(std::shared_ptr<RunningRoutine> routine) { routines.push_back(std::move(routine)); }
    void FreeAtFrameEnd(Node& node) { doomedNodes.push_back(node); }
    void FreeAtFrameEnd(Component& component) { doomedComponents.push_back(component); }

    void StartNewcomers();
    void Update();
    void ResumeRoutines();
    void LateUpdate();
    void FreeDoomed();
    static void ReportFocus(Component& component, bool hasFocus);
    static void ReportTrigger(TriggerPhase phase, Node& node, Node& other);

private:
    static void SpreadActivity(Node& node, std::vector<Ref<Component>>& changed);
    static void Register(Component& component);
    static void Create(Component& component);
    static void Bury(Component& component);
    void ListForUpdates(Component& component);

    std::vector<Ref<Component>> newcomers;
    std::vector<Ref<Component>> updated;
    size_t updatedThisFrame = 0;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace merinth
