/*
 * Shows an enemy's wander radius as a simple toggle: a radius above zero reads as on.
 */
#include "combat/enemies/enemy.h"
#include "editor/inspector/editor_inspector_component.h"
#include "engine/scene/declare.h"

namespace merinth {

/// Whether an enemy wanders.
class InspectorEnemy : public InspectorOf<Enemy> {
public:
    static constexpr float kWanderRadius = 3;

    void UpdateComponent() override { toggleWander->isOn = go->wanderRadius > 0; }
    // Switching on writes the fixed radius, so a different radius set earlier is not restored.
    void SetWanderMode() { Set(&Enemy::wanderRadius, toggleWander->isOn ? kWanderRadius : 0); }

    Ref<Toggle> toggleWander;
};

COMPONENT(InspectorEnemy, EditorInspectorComponent) {
    FIELDS(toggleWander);
    OPERATIONS(SetWanderMode);
}

}  // namespace merinth
