/*
 * Declares a door whose three operations all pass through Swing, so asking for the state it
 * already has changes nothing.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "level/files/editor_data.h"

namespace merinth {

/// While closed it stops the hero, shots and the enemies' paths.
class Door : public Component,
             public GameEditor::IGameEditorSaveLoadComponentData,
             public GameEditor::IGameEditorAfterImportHandler {
public:
    void Open() { Swing(true); }
    void Close() { Swing(false); }
    void SwitchOpened() { Swing(!_opened); }
    void EventAfterImport() override;

    // What PuzzleTargets::Collect compares with the names a trigger lists.
    std::string ident;
    // The setting from the level; `_opened` is the state in play.
    bool openedFromStart = false;
    Ref<AudioSource> audioSource;
    Sound openSound, closeSound;
    // Written by SetPassable, together with the collider and the obstacle.
    bool _opened = false;

private:
    void Start() override;
    void ExchangeSettings(XmlAttributes attributes) override;

    void Swing(bool open);
    void SetPassable(bool passable);
};

}  // namespace merinth
