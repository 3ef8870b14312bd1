#pragma once

#include "state/catalogue/bd.h"
#include "state/heroes/character_data.h"
#include "state/idents.h"
#include "state/items/bag.h"
#include "state/items/game_item.h"
#include "state/items/items_bd.h"
#include "state/player/provider.h"
#include "support/game_test.h"

namespace merinth {

/// A new player who waits at the consent panel, so that no timer runs.
class StateTest : public GameTest {
protected:
    StateTest() { UntilVisible("GDPR"); }

    /// Starts the game again, and waits until it has read the save.
    void Reopen(float secondsAway = 0) {
        Restart(secondsAway);
        UntilVisible("GDPR");
    }

    static Provider& ThePlayer() { return *Provider::Instance(); }
    static Bag& TheBag() { return *Bag::Instance(); }
    static CharacterData& Totals() { return *CharacterData::Instance(); }
    static GameItem& Item(std::string_view ident) { return *ItemsBD::Instance()->FindItem(ident); }

    static void LearnTalent(std::string_view ident, float effect) {
        Talent& talent = RequireIdent(BD::Instance()->talentsBD, ident);
        talent.effect = {effect};
        talent.currLevel = 1;
    }
};

}  // namespace merinth
