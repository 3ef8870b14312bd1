#include "engine/scene/declare.h"

// Components that exist to be the source or the target of content's bindings.
namespace merinth {

/// Keeps the tree it is in through scene loads.
class Persistent : public Component {
    void OnCreate() override { GetNode().MakePersistent(); }
};

COMPONENT(Persistent, Component) {}

/// Three nodes that a binding can act on, one or all.
class NodeTrio : public Component {
public:
    Ref<Node> Object1, Object2, Object3;

protected:
    static void Apply(void (Node::*action)(), std::initializer_list<Ref<Node>> nodes) {
        for (const Ref<Node>& node : nodes)
            if (node) (*node.*action)();
    }
};

COMPONENT(NodeTrio, Component) {
    FIELDS(Object1, Object2, Object3);
}

/// Destroys its own node or those it names.
class Destroy : public NodeTrio {
public:
    void DestroySelf() { GetNode().Destroy(); }
    void DestroyAll() { Apply(&Node::Destroy, {Object1, Object2, Object3}); }
    void Destroy1() { Apply(&Node::Destroy, {Object1}); }
    void Destroy2() { Apply(&Node::Destroy, {Object2}); }
    void Destroy3() { Apply(&Node::Destroy, {Object3}); }
};

COMPONENT(Destroy, NodeTrio) {
    OPERATIONS(DestroySelf, DestroyAll, Destroy1, Destroy2, Destroy3);
}

/// Hides its own node or those it names.
class Disable : public NodeTrio {
public:
    void DisableSelf() { GetNode().Hide(); }
    void DisableAll() { Apply(&Node::Hide, {Object1, Object2, Object3}); }
    void Disable1() { Apply(&Node::Hide, {Object1}); }
    void Disable2() { Apply(&Node::Hide, {Object2}); }
    void Disable3() { Apply(&Node::Hide, {Object3}); }
};

COMPONENT(Disable, NodeTrio) {
    OPERATIONS(DisableSelf, DisableAll, Disable1, Disable2, Disable3);
}

/// Fires one of its events by number, for a clip.
class TriggerEvent : public Component {
public:
    void CallEvent(int index) {
        if (index < 0 || index >= std::ssize(events))
            return Log::Error("{} has no event {} to fire", GetNode().Path(), index);
        events[index].Invoke();
    }

    std::vector<Event<>> events;
};

COMPONENT(TriggerEvent, Component) {
    FIELDS(events);
    OPERATIONS(CallEvent);
}

}  // namespace merinth
