#pragma once

#include "engine/scene/component.h"
#include "level/files/editor_data.h"

namespace merinth {

class RuntimeBuff;

/// Reverses the hero's controls while they linger in its zone.
class TotemReverse : public Component,
                     public GameEditor::IGameEditorSaveLoadComponentData,
                     public GameEditor::IGameEditorAfterImportHandler {
public:
    void ApplyReverseEffectToPlayer();
    void RemoveReverseEffectFromPlayer();
    /// Shows the zone that `isBoxTrigger` chooses.
    void EventAfterImport() override;

    Ref<RuntimeBuff> reverseDebuff;
    bool isBoxTrigger = false;

private:
    void ExchangeSettings(XmlAttributes attributes) override;

    Routine ReverseAfterDelay();
    Routine RestoreAfterDelay();

    RoutineHandle reverseModeActivatorRoutine;
};

}  // namespace merinth
