/*
 * Works out which components are live and calls them accordingly. A change in the tree comes in
 * through Refresh, which creates components, enables or disables them and queues the new ones.
 * StartNewcomers moves these to the update list, which Update prunes and walks and LateUpdate
 * walks again. Destroyed nodes and components wait in the doomed lists until FreeDoomed. The flags
 * of a component record how far it has come and keep callbacks from running twice.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/running_routine.h"
#include "engine/scene/types.h"

namespace merinth {

void Lifecycle::SpreadActivity(Node& node, std::vector<Ref<Component>>& changed) {
    // The root of a template is no scene root, so nothing in a template becomes active.
    const bool isAboveActive = node.parent ? node.parent->activeInTree : node.isSceneRoot;
    const bool isActive = isAboveActive && node.active && !node.destroyed;
    // An unchanged node ends the descent, because its children depend on nothing else above them.
    if (isActive == node.activeInTree) return;
    node.activeInTree = isActive;
    for (const auto& component : node.components) changed.push_back(component.get());
    for (const auto& child : node.children) SpreadActivity(*child, changed);
}

void Lifecycle::Refresh(std::span<Node* const> trees) {
    std::vector<Ref<Component>> changed;
    for (Node* tree : trees) SpreadActivity(*tree, changed);
    // Each step goes over the whole list before the next begins, so registerInstance has been
    // called for all active components before the first OnCreate, and OnCreate for them before the
    // first OnEnable.
    for (const auto& component : changed) {
        if (component->ownerNode->activeInTree)
            Register(*component);
        else
            component->StopAllRoutines();
    }
    for (const auto& component : changed) Create(*component);
    for (const auto& component : changed) Refresh(*component);
}

void Lifecycle::Refresh(Node& tree) {
    Refresh(std::array{&tree});
}

void Lifecycle::Register(Component& component) {
    if (!component.createdFlag && component.Type().registerInstance) component.Type().registerInstance(component);
}

void Lifecycle::Create(Component& component) {
    if (component.createdFlag || component.removedFlag || !component.ownerNode->activeInTree) return;
    Register(component);
    // Set before the call, so that a Refresh from within OnCreate does not create the component
    // again.
    component.createdFlag = true;
    Guarded(&component, [&] { component.OnCreate(); });
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    // Worked out after Create(), since OnCreate may have switched off the component or its node.
    const bool isLive = component.enabledFlag && !component.removedFlag && component.ownerNode->activeInTree;
    if (isLive == component.liveFlag) return;
    component.liveFlag = isLive;
    if (!isLive) return Guarded(&component, [&] { component.OnDisable(); });

    // A component that has started before returns straight to the updates; a new one must pass
    // through StartNewcomers() first.
    if (component.startedFlag)
        ListForUpdates(component);
    else
        newcomers.push_back(component);
    Guarded(&component, [&] { component.OnEnable(); });
}

void Lifecycle::ListForUpdates(Component& component) {
    // The flag keeps a component from being listed twice; Update() clears it when it drops the
    // entry.
    if (!std::exchange(component.isOnUpdateList, true)) updated.push_back(component);
}

void Lifecycle::StartNewcomers() {
    // Start may enable further components. They land in the emptied `newcomers` and are started in
    // a later round of the same call.
    while (!newcomers.empty()) {
        auto batch = std::exchange(newcomers, {});
        std::erase(batch, nullptr);
        // Lower ranks start first, and equal ranks keep the order in which they were enabled.
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& entry) { return entry->Type().StartRank(); });
        for (const auto& component : batch) {
            // One that is no longer live is skipped with startedFlag still false, and Refresh
            // queues it anew when it is enabled. One queued twice starts once.
            if (!component->liveFlag || std::exchange(component->startedFlag, true)) continue;
            ListForUpdates(*component);
            Guarded(component.Get(), [&] { component->Start(); });
        }
    }
}

void Lifecycle::Update() {
    std::erase_if(updated, [](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component) return true;
        component->isOnUpdateList = component->liveFlag && (component->wantsUpdate || component->wantsLateUpdate);
        return !component->isOnUpdateList;
    });
    // Components listed during the walk go to the end, beyond this count, and get their first
    // update in the next call.
    updatedThisFrame = updated.size();
    for (size_t i = 0; i < updatedThisFrame; ++i) {
        Component& component = *updated[i];
        if (component.liveFlag && component.wantsUpdate) Guarded(&component, [&] { component.Update(); });
    }
}

// Goes over the entries that the last Update() counted, without testing for freed ones, so
// FreeDoomed() must not run between the two.
void Lifecycle::LateUpdate() {
    for (size_t i = 0; i < updatedThisFrame; ++i) {
        Component& component = *updated[i];
        if (component.liveFlag && component.wantsLateUpdate) Guarded(&component, [&] { component.LateUpdate(); });
    }
}

void Lifecycle::ResumeRoutines() {
    std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
    // The count is fixed first: a routine scheduled by another one waits for the next call.
    for (size_t i = 0, count = routines.size(); i < count; ++i)
        if (routines[i]->IsDue()) routines[i]->Resume();
}

void Lifecycle::Bury(Component& component) {
    component.removedFlag = true;
    // Clearing createdFlag makes OnDestroy run once, even if a component is doomed both by itself
    // and with its node. One that was never created gets no OnDestroy.
    if (std::exchange(component.createdFlag, false)) Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::FreeDoomed() {
    // OnDestroy may doom more; the loop frees those in the same call.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        const auto nodes = std::exchange(doomedNodes, {});
        const auto components = std::exchange(doomedComponents, {});

        // All hear of it before any is freed, so that OnDestroy may still follow its references.
        for (const auto& component : components)
            if (component) Bury(*component);
        for (const auto& node : nodes)
            if (node)
                for (const auto& component : node->GetAllInChildren<Component>()) Bury(*component);

        for (const auto& component : components)
            if (Component* target = component.Get())
                std::erase_if(target->ownerNode->components, [&](const auto& owned) { return owned.get() == target; });
        // Dropping the pointer that Detach() returns frees the node with its subtree. A doomed
        // node inside it then has an empty reference, hence the test.
        for (const auto& node : nodes)
            if (node) node->Detach();
    }
}

void Lifecycle::ReportFocus(Component& component, bool hasFocus) {
    if (component.liveFlag) Guarded(&component, [&] { component.OnFocus(hasFocus); });
}

void Lifecycle::ReportTrigger(TriggerPhase phase, Node& node, Node& other) {
    // The size is read anew each round, because a callback may add components.
    for (size_t i = 0; i < node.components.size(); ++i) {
        Component& component = *node.components[i];
        if (!component.liveFlag) continue;
        Guarded(&component, [&] {
            switch (phase) {
                case TriggerPhase::Enter: return component.OnTriggerEnter(other);
                case TriggerPhase::Stay: return component.OnTriggerStay(other);
                case TriggerPhase::Exit: return component.OnTriggerExit(other);
            }
        });
    }
}

}  // namespace merinth
