#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/sprite.h"
#include "level/files/editor_data.h"
#include "level/puzzles/puzzle_interact_object.h"

namespace merinth {

class ParticleSystem;
class Stone;

/// A pressure plate, held down by the hero or by a stone.
class PressButton : public PuzzleInteractObject,
                    public GameEditor::IGameEditorSaveLoadComponentData,
                    public GameEditor::IGameEditorAfterImportHandler {
public:
    void Press();
    void UnPress();
    /// Puts one of the hero's stones down.
    void UseItem();
    void EventAfterImport() override;

    Ref<Stone> stoneFab;
    std::vector<Ref<ParticleSystem>> fx;
    Sprite stoneItemIcon;
    Ref<Stone> containStone;
    Ref<AudioSource> audioSource;
    Sound pressSound, putSound;
    /// A named event for the level's scripts.
    std::string EventAfterPress;
    /// Applied by EventAfterImport alone.
    bool haveStoneFromStart = false;

private:
    void OnHeroEnter() override;
    void OnHeroExit() override;
    void ExchangeSettings(XmlAttributes attributes) override;

    void ShowPressed(bool pressed);
    void PlaceStone();
    void Play(const Sound& sound, float pitch) const;
};

}  // namespace merinth
