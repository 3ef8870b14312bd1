#pragma once

#include "level/puzzles/puzzle_interact_object.h"

namespace merinth {

class GroundMarker;
class ParticleSystem;
class PuzzlePickupItem;

/// A lock that takes one key of its colour, once.
class PuzzleKeyActivator : public PuzzleInteractObject {
public:
    enum class KeyType { Yellow, Red, Green, Blue };

    void UseItem();
    void SwitchTargetKeyType(KeyType type);

    KeyType keyType = KeyType::Yellow;
    /// Shown once the key is in.
    Ref<Node> keyModel;
    Ref<GroundMarker> indicator;
    /// The first is switched on with the key.
    std::vector<Ref<ParticleSystem>> activeFX;
    Ref<PuzzlePickupItem> keyYellow, keyRed, keyGreen, keyBlue;
    bool _used = false;

private:
    void OnStart() override;
    void OnHeroEnter() override;
    void OnHeroExit() override;

    const PuzzlePickupItem& WantedKey() const;
    bool CanBeUsed() const;
};

}  // namespace merinth
