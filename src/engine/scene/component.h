#pragma once

#include <functional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace merinth {

/// A behaviour or a piece of data on a node. Each class is declared once with COMPONENT (declare.h).
class Component : public Object {
public:
    ~Component() override;

    Node& GetNode() const { return *ownerNode; }
    const TypeInfo& Type() const { return *typeInfo; }

    /// The component's own flag. A disabled one gets no updates or triggers, but its routines go on.
    bool IsEnabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    /// Enabled, on a node that is active in the tree.
    bool IsLive() const { return liveFlag; }
    /// Disables it at once and takes it off its node at the frame's end.
    void Remove();

    // Short forms of the node's own.
    Ref<Node> Find(std::string_view path) const { return ownerNode->Find(path); }
    Node& At(std::string_view path) const { return ownerNode->At(path); }
    void SetActive(std::string_view path, bool value) const { At(path).SetActive(value); }
    Vec3 Position() const { return ownerNode->Position(); }
    template <class T>
    Ref<T> Get() const {
        return ownerNode->Get<T>();
    }
    template <class T>
    T& Require() const {
        return ownerNode->Require<T>();
    }

    /// Runs the routine up to its first wait. It ends when the node is deactivated or destroyed, and does not
    /// begin on an inactive node.
    RoutineHandle Run(Routine routine);
    void Stop(RoutineHandle& handle);
    void Restart(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();
    /// A routine that waits (scaled or real time) and then acts.
    RoutineHandle After(float seconds, std::function<void()> action);
    RoutineHandle AfterReal(float seconds, std::function<void()> action);

    /// Wraps a callback so that it does nothing once this component is gone.
    template <class F>
    auto WhileAlive(F callback) {
        return [self = Handle(this), callback = std::move(callback)](auto&&... args) {
            if (self) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    /// When the node first becomes active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Before the first update; never inside the call that made the component.
    virtual void Start() {}
    /// Overrides of these two must not call the base: it takes the component off the list.
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnTriggerEnter(Node& /*other*/) {}
    virtual void OnTriggerStay(Node& /*other*/) {}
    virtual void OnTriggerExit(Node& /*other*/) {}

private:
    friend class Lifecycle;
    friend class Node;
    friend class TreeCopier;

    Node* ownerNode = nullptr;
    const TypeInfo* typeInfo = nullptr;
    std::vector<std::shared_ptr<RunningRoutine>> ownRoutines;
    bool enabledFlag = true;
    bool liveFlag = false;
    bool createdFlag = false;
    bool startedFlag = false;
    bool removedFlag = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
    bool isOnUpdateList = false;
};

/// Copies the component's node (see the Node forms) and gives the copy's T.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Ref<Node> parent = {}) {
    return Instantiate(original.GetNode(), parent).template Require<T>();
}

template <std::derived_from<Component> T>
T& Instantiate(const T& original, Vec3 position, Quat rotation = kNoRotation, Ref<Node> parent = {}) {
    return Instantiate(original.GetNode(), position, rotation, parent).template Require<T>();
}

/// What Singleton::Instance logs when there is no instance.
enum class WhenAbsent { LogError, LogWarning, Quiet };

void LogAbsentSingleton(const std::type_info& type, WhenAbsent whenAbsent);

/// Gives a component class one instance that all can reach. It is registered just before the OnCreate calls of the
/// tree it comes with; a later one replaces it.
template <class T, WhenAbsent whenAbsent = WhenAbsent::LogError>
class Singleton {
public:
    static Ref<T> Instance() {
        if (!registeredInstance) LogAbsentSingleton(typeid(T), whenAbsent);
        return registeredInstance;
    }
    static bool Exists() { return static_cast<bool>(registeredInstance); }
    static void RegisterInstance(Component& instance) { registeredInstance = &static_cast<T&>(instance); }

private:
    static inline Ref<T> registeredInstance;
};

}  // namespace merinth
