#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "state/catalogue/level_type.h"
#include "state/market/black_market_slot.h"
#include "toolkit/localisation/text_table.h"

namespace merinth {

class BdGladiatorEvent;
class BdLevelEvent;
class ItemsBD;
class LevelBD;
class PlayerCharacter;

struct Talent {
    bool TalentIsComplete() const { return currLevel >= std::ssize(effect); }
    float GetCurrEffect() const { return currLevel > 0 ? effect.at(currLevel - 1) : 0; }
    /// Only while it is not complete.
    float GetNextEffect() const { return effect.at(currLevel); }
    std::string GetName() const;
    std::string GetDescr() const;

    std::string ident;
    Sprite icon;
    TextId nameLocalizId, descrLocalizId;
    /// Steps learned.
    int currLevel = 0;
    /// After one step, two steps, and so on.
    std::vector<float> effect;
    bool isPercent = false;
};

/// One row of a shop chest's table.
struct HubChestsRewards {
    std::vector<Ref<GameItem>> items;
    int minGrade = 0, maxGrade = 1;
};

/// The catalogue of all that the game offers. Its records also hold the player's progress on them.
class BD : public Component, public Singleton<BD> {
public:
    /// By its node's name; empty when there is none.
    Ref<LevelBD> GetGameLevel(std::string_view levelName) const;
    bool CheckCampaignLevelIsComplete(std::string_view levelName, Difficult targetDifficult) const;
    /// Won on Easy.
    int GetCampaignLevelCompleteCount() const;
    /// Percent, over all three difficulties.
    float GetCampaignAktProgress(int aktIndex) const;
    int GetAvailableContactsEventsCount() const;
    int GetTeachedTalentsCountSteps() const;
    int GetFullTeachedTalentsCount() const;
    float GetTalentEffect(std::string_view talentIdent) const;
    std::vector<Ref<PlayerCharacter>> Heroes() const;

    /// Acts, each holding levels. The events' container is its last child, so that their records are saved too.
    Ref<Node> levelsContainer;
    Ref<Node> eventsContainer, charactersContainer;
    Ref<ItemsBD> itemsBD;
    Ref<BdGladiatorEvent> gladiatorEventBD;
    std::vector<Ref<Node>> campaignsAkts;
    std::vector<Ref<BdLevelEvent>> contractsEventsLevel;
    std::vector<Talent> talentsBD;
    std::vector<BlackMarketSlot> blackMarketSlotsMAIN;
    /// Templates that carry a PassiveSkill.
    std::vector<Ref<Node>> passiveSkills;
    /// Two rows each: up to player level 21, and above.
    std::vector<HubChestsRewards> hubRegularChestRewards, hubRareChestRewards;
    std::vector<AvailableItem> buildingMillRewards;
};

}  // namespace merinth
