#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace merinth {

class Lifecycle;
struct Element;

/// The steps of a frame, in order. Components start, update and resume their routines after Input, and late-update
/// after Physics. Destruction and scene loads follow Audio.
enum class Phase { Input, Navigation, Animation, Physics, Effects, Layout, Audio };

/// A part of the engine that lives as long as the world and outlives its nodes.
class System {
public:
    virtual ~System() = default;
    /// Called once a frame for each phase.
    virtual void Step(Phase /*phase*/) {}
    /// The old scene is gone and the next is about to be made.
    virtual void OnSceneChange() {}
};

enum class TriggerPhase { Enter, Stay, Exit };

/// All the nodes of a running game, and its frame. One exists at a time.
class World {
public:
    explicit World(std::uint64_t seed = 1);
    ~World();
    static World& Current();
    static bool Exists();

    /// Runs one frame that took this many real seconds.
    void Step(float seconds);
    /// Tells the components. While the focus is away, Step does nothing.
    void SetFocus(bool hasFocus);

    /// Replaces all but the persistent roots at the frame's end.
    void LoadScene(std::string name);
    /// The same at once; only between frames.
    void LoadSceneNow(const std::string& name);
    const std::string& SceneName() const { return sceneName; }

    /// The template of this name, built on first use. Throws when there is none.
    Node& Template(std::string_view name);
    /// The same for a <template> made by code, known by its name from then on.
    Node& Template(const Element& definition);
    /// Every template whose `folder` is this, in the content's order.
    std::vector<Ref<Node>> TemplatesIn(std::string_view folder);

    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots; }
    /// The first active node, at any depth, whose path ends like this.
    Ref<Node> Find(std::string_view path) const;
    /// The first of a class; one on an active node wins.
    Ref<Component> FindComponent(const TypeInfo& type) const;
    /// In tree order, active or not.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        for (const auto& root : roots) root->CollectInChildren(found);
        return found;
    }

    /// The system of this class, made on first use.
    template <class T>
    T& GetSystem() {
        static const size_t index = SystemIndex(typeid(T));
        if (index >= systemsByIndex.size() || !systemsByIndex[index]) AddSystem(index, std::make_unique<T>());
        return static_cast<T&>(*systemsByIndex[index]);
    }

    /// Calls the trigger callback of each live component of `node`.
    void ReportTrigger(TriggerPhase phase, Node& node, Node& other);

private:
    friend class Component;
    friend class Lifecycle;
    friend class Node;

    static size_t SystemIndex(const std::type_info& type);
    void AddSystem(size_t index, std::unique_ptr<System> system);
    void StepSystems(Phase phase);

    std::unique_ptr<Lifecycle> lifecycle;
    std::vector<std::unique_ptr<Node>> roots;
    std::map<std::string, std::unique_ptr<Node>, std::less<>> templates;
    std::vector<std::unique_ptr<System>> systems;
    std::vector<System*> systemsByIndex;
    std::string sceneName;
    std::string nextScene;
    bool focused = true;
};

template <class T>
T& SystemOf() {
    return World::Current().GetSystem<T>();
}

inline Node& Template(std::string_view name) {
    return World::Current().Template(name);
}
inline void LoadScene(std::string name) {
    World::Current().LoadScene(std::move(name));
}
inline const std::string& SceneName() {
    return World::Current().SceneName();
}

void LogFailure(const Component* culprit, const std::exception& failure);

/// Runs a callback of game code. If it throws, that is logged with the component's place and the frame goes on.
template <class F>
void Guarded(const Component* culprit, F&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        LogFailure(culprit, failure);
    }
}

}  // namespace merinth
