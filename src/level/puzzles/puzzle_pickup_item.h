#pragma once

#include "engine/ui/sprite.h"
#include "level/run/hero_zone.h"

namespace merinth {

class PressButton;

/// Something that the hero carries for the rest of the level.
class PuzzlePickupItem : public HeroZone {
public:
    virtual void Pickup();
    virtual void OnFocus();
    virtual void OnUnFocus();
    std::string GetItemName() const;

    Sprite itemIcon;
    /// What the hero's inventory counts it under.
    std::string itemIdent;
    int itemNameLocalizBdIndex = 0;

protected:
    PuzzlePickupItem() = default;

private:
    void OnFocus(bool) override {}
    void OnHeroEnter() override { OnFocus(); }
    void OnHeroExit() override { OnUnFocus(); }
};

class PuzzleKey : public PuzzlePickupItem {};

/// Holds a pressure plate down.
class Stone : public PuzzlePickupItem {
public:
    static constexpr const char* kIdent = "stone";

    void Pickup() override;

    /// The plate it lies on, if any.
    Ref<PressButton> currPressButton;
};

/// Changes how many of these the hero carries, and shows it in the level interface.
void AddCarriedItems(const std::string& ident, int change);

}  // namespace merinth
