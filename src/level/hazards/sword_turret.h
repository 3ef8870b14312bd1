#pragma once

#include "engine/scene/component.h"
#include "level/files/editor_data.h"

namespace merinth {

/// A post with whirling blades.
class SwordTurret : public Component,
                    public GameEditor::IGameEditorSaveLoadComponentData,
                    public GameEditor::IGameEditorAfterImportHandler {
public:
    void SetWork(bool value);
    void SetRotationSpeed(float value);
    /// Hurts what has entered a blade's zone.
    void SendDamage(Ref<Node> target);
    void EventAfterImport() override;

    bool work = true;
    std::string ident;
    /// Degrees a second.
    float rotationSpeed = 100;
    std::vector<Ref<Node>> swordObjects, hitColliders;
    std::string activateAnimationName, deactivateAnimationName;

private:
    void Start() override;
    void ExchangeSettings(XmlAttributes attributes) override;
};

}  // namespace merinth
