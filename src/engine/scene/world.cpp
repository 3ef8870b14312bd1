/*
 * Runs the one world of the game: its trees of nodes, its systems, its templates and the frame
 * that moves them. Step lets the systems and the Lifecycle take turns, and leaves freeing and
 * scene changes to the end, when no callback is still walking the trees. A scene is built apart
 * from the world and then adopted, while templates are built once and kept by name. Code elsewhere
 * reaches the world through a single global pointer, set by the constructor and cleared last by
 * the destructor.
 */
#include "engine/scene/world.h"

#include <cassert>
#include <typeindex>

#include "engine/core/random.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/types.h"

namespace merinth {
namespace {

World* currentWorld = nullptr;

// Depth first, a parent before its children. An inactive node is passed over with all below it. A
// node with the right name but no active match for `rest` does not end the search, which goes on
// among its children and then its siblings.
Ref<Node> FindActive(const std::vector<std::unique_ptr<Node>>& nodes, std::string_view first, std::string_view rest) {
    for (const auto& node : nodes) {
        if (!node->IsActiveInTree()) continue;
        if (node->name == first)
            if (Ref<Node> found = node->Find(rest); found && found->IsActiveInTree()) return found;
        if (Ref<Node> found = FindActive(node->ChildNodes(), first, rest)) return found;
    }
    return {};
}

// A destroyed node hides its whole subtree, and so does an inactive one when `mustBeActive` is
// set.
Ref<Component> FindIn(const std::vector<std::unique_ptr<Node>>& nodes, const TypeInfo& type, bool mustBeActive) {
    for (const auto& node : nodes) {
        if (node->IsDestroyed() || (mustBeActive && !node->IsActiveInTree())) continue;
        if (Ref<Component> found = node->Get(type)) return found;
        if (Ref<Component> found = FindIn(node->ChildNodes(), type, mustBeActive)) return found;
    }
    return {};
}

// Loops that destroy nodes walk this copy, so a callback that changes the list cannot upset the
// iteration.
std::vector<Ref<Node>> Snapshot(const std::vector<std::unique_ptr<Node>>& nodes) {
    std::vector<Ref<Node>> snapshot;
    for (const auto& node : nodes) snapshot.push_back(node.get());
    return snapshot;
}

}  // namespace

World::World(std::uint64_t seed) : lifecycle(std::make_unique<Lifecycle>()) {
    assert(!currentWorld && "one world at a time");
    currentWorld = this;
    Time::Reset();
    Random::Seed(seed);
}

World::~World() {
    // Repeated until no root is left, since callbacks run by the destruction may make new ones.
    while (!roots.empty()) {
        for (const auto& root : Snapshot(roots)) root->Destroy();
        lifecycle->FreeDoomed();
    }
    // Templates are nodes too, so they go while the systems still stand. The systems then go
    // newest first.
    templates.clear();
    while (!systems.empty()) systems.pop_back();
    // Cleared last, so that whatever is torn down above can still call Current.
    currentWorld = nullptr;
}

World& World::Current() {
    assert(currentWorld);
    return *currentWorld;
}

bool World::Exists() {
    return currentWorld != nullptr;
}

void World::Step(float seconds) {
    // Returns before the clock advances, so time away from the game does not count, and a
    // requested scene waits as well.
    if (!focused) return;
    Time::Advance(seconds);
    StepSystems(Phase::Input);
    lifecycle->Update();
    lifecycle->ResumeRoutines();
    for (Phase phase : {Phase::Navigation, Phase::Animation, Phase::Physics}) StepSystems(phase);
    lifecycle->LateUpdate();
    for (Phase phase : {Phase::Effects, Phase::Layout, Phase::Audio}) StepSystems(phase);
    lifecycle->FreeDoomed();
    // The name is taken out before the load. A scene that fails is therefore logged once and not
    // tried again every frame, and a request made during the load is kept for the next frame.
    if (!nextScene.empty()) Guarded(nullptr, [&] { LoadSceneNow(std::exchange(nextScene, {})); });
}

// Whatever was made since the last step starts first, so that no system meets a component that has not started.
void World::StepSystems(Phase phase) {
    lifecycle->StartNewcomers();
    // By index, because a step may call GetSystem and so append to `systems`. The new system then
    // still gets this phase. Each is guarded alone, so one failure does not cost the others their
    // step.
    for (size_t i = 0; i < systems.size(); ++i) Guarded(nullptr, [&] { systems[i]->Step(phase); });
    lifecycle->StartNewcomers();
}

void World::SetFocus(bool hasFocus) {
    if (std::exchange(focused, hasFocus) == hasFocus) return;
    for (const auto& component : FindAll<Component>()) Lifecycle::ReportFocus(*component, hasFocus);
}

void World::LoadScene(std::string name) {
    nextScene = std::move(name);
}

void World::LoadSceneNow(const std::string& name) {
    // Built first: broken content leaves the old scene standing.
    const std::unique_ptr<Node> scene = TreeBuilder::BuildScene(Content::Get("scene", name));

    for (const auto& root : Snapshot(roots))
        if (!root->persistent) root->Destroy();
    // Freed before the systems hear of the change, so they find only the persistent nodes.
    lifecycle->FreeDoomed();
    sceneName = name;
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->OnSceneChange();

    // All the roots join the world before Refresh gets them together.
    std::vector<Node*> newRoots;
    for (auto& root : scene->children) newRoots.push_back(&Node::Adopt(std::move(root), nullptr));
    lifecycle->Refresh(newRoots);
}

Node& World::Template(std::string_view name) {
    const auto known = templates.find(name);
    return known != templates.end() ? *known->second : Template(Content::Get("template", name));
}

Node& World::Template(const Element& definition) {
    // A known name wins, even if this definition differs from the one the template was built from.
    if (const auto known = templates.find(definition.Name()); known != templates.end()) return *known->second;

    // Listed before its fields are filled, since two templates may refer to each other.
    TreeBuilder builder;
    const auto entry = templates.emplace(definition.Name(), builder.BuildShape(definition)).first;
    // Taken out again on failure, or the next call would be handed a half-filled template. The
    // map's iterator stays valid though filling may add other templates.
    try {
        builder.FillFields();
    } catch (...) {
        templates.erase(entry);
        throw;
    }
    return *entry->second;
}

std::vector<Ref<Node>> World::TemplatesIn(std::string_view folder) {
    std::vector<Ref<Node>> found;
    for (const Element* definition : Content::All("template"))
        if ((*definition)["folder"] == folder) found.push_back(Template(definition->Name()));
    return found;
}

Ref<Node> World::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // "Menu/Title/Icon" splits into "Menu" and "Title/Icon". Without a slash the whole path is the
    // first name and the rest is empty.
    return FindActive(roots, path.substr(0, slash), slash == path.npos ? std::string_view() : path.substr(slash + 1));
}

Ref<Component> World::FindComponent(const TypeInfo& type) const {
    const Ref<Component> active = FindIn(roots, type, true);
    return active ? active : FindIn(roots, type, false);
}

void World::ReportTrigger(TriggerPhase phase, Node& node, Node& other) {
    Lifecycle::ReportTrigger(phase, node, other);
}

size_t World::SystemIndex(const std::type_info& type) {
    // Numbers belong to the process, not to a world, because GetSystem keeps its own in a static.
    // A new class gets the count so far, and a known one keeps its number.
    static std::map<std::type_index, size_t> indices;
    return indices.emplace(type, indices.size()).first->second;
}

void World::AddSystem(size_t index, std::unique_ptr<System> system) {
    // In a later world the first system asked for may have number 5. The list then grows to six,
    // and the five null entries are filled when their systems are made.
    if (index >= systemsByIndex.size()) systemsByIndex.resize(index + 1);
    systemsByIndex[index] = systems.emplace_back(std::move(system)).get();
}

void LogFailure(const Component* culprit, const std::exception& failure) {
    const std::string place =
        culprit ? fmt::format(" [{} on {}]", culprit->Type().name, culprit->GetNode().Path()) : "";
    Log::Write(Log::Kind::Exception, failure.what() + place);
}

}  // namespace merinth
