/*
 * Turns the player's state into the XML text of the save and back. Sections lists one Section for
 * each kind of element; WriteSave runs their writers in turn, and ApplySave hands each element of
 * a text to the reader of its kind. The field functions serve both directions: XmlAttributes knows
 * whether it is writing, checking or applying, and treats each value accordingly. The state itself
 * lives in singletons such as Provider, Bag and BD, which must exist before either call.
 */
#include "state/save/save_format.h"

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/scene/content.h"
#include "engine/scene/xml_attributes.h"
#include "state/catalogue/bd.h"
#include "state/catalogue/level_bd.h"
#include "state/common.h"
#include "state/events/bd_level_event.h"
#include "state/goals/achievements.h"
#include "state/goals/global_main_quest.h"
#include "state/goals/global_main_quests.h"
#include "state/heroes/character_data.h"
#include "state/heroes/player_character.h"
#include "state/idents.h"
#include "state/items/bag.h"
#include "state/items/equip_item.h"
#include "state/items/equipment.h"
#include "state/items/game_item.h"
#include "state/items/items_bd.h"
#include "state/market/black_market_slot.h"
#include "state/player/provider.h"
#include "state/village/village_engine.h"

namespace merinth {
namespace {

constexpr const char* kFileName = "m.assets";
/// Far beyond any real value, yet small enough that no price worked out from it overflows.
constexpr int kLargestCounter = 10000;

using Append = std::function<XmlAttributes()>;

/// One kind of element. `read` runs twice: over the whole file to check it, and again to apply it.
struct Section {
    std::string_view element;
    std::function<void(const Append&)> write;
    // Called for one element at a time. Whatever it changes without the help of XmlAttributes has
    // to wait for IsApplying, or the checking pass would already alter the game.
    std::function<void(XmlAttributes&)> read;
};

// The same function writes and reads, so a field added to it is saved and loaded under one name.
// If the text lacks the element, the function is not called and its fields keep their values.
Section Single(std::string_view element, std::function<void(XmlAttributes&)> fields) {
    return {element,
            [fields](const Append& append) {
                XmlAttributes attributes = append();
                fields(attributes);
            },
            fields};
}

// How reading treats an Ident that the list lacks: Skip drops that element alone, while Refuse
// makes the whole file invalid, so that nothing of it is loaded.
enum class Unknown { Skip, Refuse };

/// One element for each record of a list, told apart by "Ident".
template <class T>
Section ByIdent(std::string_view element, std::vector<T>& list, Unknown unknown, void (*fields)(XmlAttributes&, T&)) {
    // The list is held by reference, so it must outlive the section. The Ident goes first; on
    // reading it picks the record whose fields are then filled, whatever its place in the list.
    return {element,
            [&list, fields](const Append& append) {
                for (T& record : list) {
                    XmlAttributes attributes = append();
                    attributes.Text("Ident", record.ident);
                    fields(attributes, record);
                }
            },
            [&list, unknown, fields](XmlAttributes& attributes) {
                if (T* record = FindByIdent(list, attributes["Ident"]))
                    fields(attributes, *record);
                else if (unknown == Unknown::Refuse)
                    attributes.Refuse("Ident");
            }};
}

/// Writes the attribute, or finds the child of `parent` that it names.
Node& NamedChild(XmlAttributes& attributes, std::string_view attribute, const Node& parent, Ref<Node> written = {}) {
    // On writing, too, the child is looked up by the name just written. Siblings therefore need
    // different names: of two that share one, the first would be returned for both.
    if (written) attributes.Text(attribute, written->name);
    for (const auto& child : parent.ChildNodes())
        if (child->name == attributes[attribute]) return *child;
    attributes.Refuse(attribute);
}

/// A list inside an element: "<prefix>sCount", then "<prefix>_k_<key>" and "<prefix>_k_<value>" for each entry.
/// A key that the list lacks is passed over, or with `refuseUnlistedTrue` refused when its value is set.
template <class T, class Value>
void Pairs(XmlAttributes& attributes, std::string_view prefix, std::string_view keyName, std::string_view valueName,
           std::vector<T>& list, std::string T::*key, Value T::*value, bool refuseUnlistedTrue = false) {
    // For the prefix BuildingUpgrade and two entries the attributes are BuildingUpgradesCount = 2,
    // then BuildingUpgrade_0_ident, BuildingUpgrade_0_complete, BuildingUpgrade_1_ident and
    // BuildingUpgrade_1_complete.
    const std::string countAttribute = fmt::format("{}sCount", prefix);
    if (attributes.IsReading() && !attributes.Has(countAttribute)) return;
    const int count = attributes.Value(countAttribute, static_cast<int>(list.size()));
    for (int k = 0; k < count; ++k) {
        const std::string keyAttribute = fmt::format("{}_{}_{}", prefix, k, keyName);
        const std::string valueAttribute = fmt::format("{}_{}_{}", prefix, k, valueName);
        if (!attributes.IsReading()) attributes.Text(keyAttribute, list[k].*key);
        // Reading goes by key and not by position, so a list in another order than the file's
        // still gets each value in the right entry. Writing takes the entry at k.
        const auto entry =
            attributes.IsReading() ? std::ranges::find(list, attributes[keyAttribute], key) : list.begin() + k;
        if (entry != list.end())
            attributes.Required(valueAttribute, (*entry).*value);
        else if (attributes.Value(valueAttribute, Value{}) && refuseUnlistedTrue)
            attributes.Refuse(keyAttribute);
    }
}

void MainFields(XmlAttributes& attributes, SaveDates& dates) {
    Provider& provider = *Provider::Instance();
    Ref<PlayerCharacter>& activeHero = CharacterData::Instance()->model;
    if (!attributes.IsReading()) attributes.Value("GameVersion", Device::Version());
    // The top is the table's length, so the playerLevel - 1 that LoadGame asks for stays below
    // that length: with 60 entries, level 60 gives 59.
    attributes.Within("PlayerLevel", provider.playerLevel, 1, std::ssize(Common::Instance()->expToPlayerLevel));
    attributes.Required("PlayerExp", provider.playerExp);
    const Node& hero = NamedChild(attributes, "ActiveCharacter", *BD::Instance()->charactersContainer,
                                  attributes.IsReading() ? nullptr : &activeHero->GetNode());
    // This assignment bypasses XmlAttributes, so it needs its own test; without it the checking
    // pass would already change the hero, even for a file that is refused further on.
    if (attributes.IsApplying()) activeHero = hero.Get<PlayerCharacter>();
    attributes.Required("Energy", provider.energy);
    attributes.Optional("TimeToNewEvents", provider.timeToNewEvents);
    attributes.Required("BoosterHealth", provider.boosterHealth);
    attributes.Required("BoosterPower", provider.boosterPower);
    attributes.Required("BoosterEvasion", provider.boosterEvasion);
    attributes.Required("LoginDateTime", dates.login);
    attributes.Optional("TodayInGameTimeSpent", provider.todayInGameTimeSpent);
    attributes.Required("EndSessionDateTime", dates.end);
}

Section CustomVariables() {
    const auto fields = [](XmlAttributes attributes, CustomVariable variable) {
        attributes.Text("VarName", variable.varName);
        attributes.Required("Value", variable.varValue);
        if (attributes.IsApplying()) Provider::Instance()->SetCustomVariableValue(variable.varName, variable.varValue);
    };
    return {"RuntimeCustomVar",
            [fields](const Append& append) {
                for (const CustomVariable& variable : Provider::Instance()->runtimeCustomVariables)
                    fields(append(), variable);
            },
            [fields](XmlAttributes& attributes) { fields(attributes, {}); }};
}

// The lower bound depends on the level the building has before the read: at -1 it is min(-1, 0) =
// -1, at 0 or 2 it is 0. With a levelCount of 4 the highest level is 3.
void BuildingFields(XmlAttributes& attributes, VillageBuildingBdItem& building) {
    // What stands from the start cannot be unbuilt.
    attributes.Within("BuildingLevel", building.buildingLevel, std::min(building.buildingLevel, 0),
                      building.levelCount - 1);
    Pairs(attributes, "BuildingUpgrade", "ident", "complete", building.upgrades, &VillageBuildingUpgradeBdItem::ident,
          &VillageBuildingUpgradeBdItem::complete, true);
}

void DailyFields(XmlAttributes& attributes) {
    Provider& provider = *Provider::Instance();
    attributes.Required("Daily_Energy", provider.dailyEnergy);
    attributes.Optional("Daily_Gold_Ad", provider.dailyGold);
    attributes.Optional("Daily_Gold_Free", provider.dailyGold_Free);
    attributes.Optional("Daily_Diamonds_Ad", provider.dailyDiamonds_Ad);
    attributes.Required("Daily_LevelRoulette", provider.dailyLevelRoulette);
    attributes.Optional("HunterRewardGet", provider.hunterRewardGet);
    attributes.Optional("WizardRewardGet", provider.wizardRewardGet);
    attributes.Optional("MillRewardGet", provider.millRewardGet);
    attributes.Required("LotteryTicketTimeForAds", provider.lotteryTickerRestoreTimeAd);
    // The file counts from 1 and the index from 0: TimeSpentDailyGet1 is the flag at index 0,
    // TimeSpentDailyGet5 the one at 4.
    for (int i = 0; i < 5; ++i)
        attributes.Optional(fmt::format("TimeSpentDailyGet{}", i + 1), provider.TimeSpentDailyGet(i));
    attributes.Required("DailyRewardGet", provider.dailyRewardGet);
    attributes.Within("DailyRewardNumber", provider.dailyRewardNumber, 0, 7);
    attributes.Required("DailyGiftOfferGet", provider.dailyGiftOfferGet);
    // -1 has to be valid, as it means that no gift is picked yet. The upper bound does not depend
    // on how many gifts there are.
    attributes.Within("DailyGiftOfferNumber", provider.dailyGiftOffer, -1, kLargestCounter);
    attributes.Required("TotalWatchedAds", provider.totalWatchedAds);
    attributes.Required("WatchedAds", provider.watchedAds);
}

void ChainFields(XmlAttributes& attributes) {
    GlobalMainQuests& chain = *GlobalMainQuests::Instance();
    // The number of quests is itself allowed: with 12 quests the range is 0 to 12, and 12 names no
    // entry of questsList. Code that uses it as an index must test it first.
    attributes.Within("CurrActiveQuest", chain.currActiveQuest, 0, std::ssize(chain.questsList));
}

void QuestFields(XmlAttributes& attributes, GlobalMainQuest& quest) {
    attributes.Required("Progress", quest.currProgress);
}

void TaskFields(XmlAttributes& attributes, DailyTask& task) {
    attributes.Required("GetReward", task.getReward);
    attributes.Required("Progress", task.currProgress);
}

void AchievementFields(XmlAttributes& attributes, Achievement& achievement) {
    attributes.Within("Progress", achievement.currProgress, 0, std::numeric_limits<int>::max());
    attributes.Within("CompleteSteps", achievement.completeSteps, 0, std::ssize(achievement.steps));
}

void PlaceFields(XmlAttributes& attributes, SecretPlace& place) {
    attributes.Required("Finded", place.finded);
}

void TalentFields(XmlAttributes& attributes, Talent& talent) {
    attributes.Within("Level", talent.currLevel, 0, std::ssize(talent.effect));
}

Section Characters() {
    const auto fields = [](XmlAttributes attributes, Ref<Node> written) {
        auto& hero =
            NamedChild(attributes, "Name", *BD::Instance()->charactersContainer, written).Require<PlayerCharacter>();
        attributes.Required("Enabled", hero.enable);
        // A copy, so that the file's level can be compared with the hero's own. On writing the two
        // are equal and the loop below does not turn. A hero at level 1 with a saved level of 4 is
        // raised three times; a saved level below the present one changes nothing. The loop has no
        // IsApplying test, so it relies on the checking pass leaving this copy as it is.
        int level = hero.currLevel;
        attributes.Within("Level", level, 1, PlayerCharacter::GetMaxLevel());
        // Step by step, so that the perks are learned again.
        while (hero.currLevel < level) hero.IncreaseLevel();
    };
    return {"Character",
            [fields](const Append& append) {
                for (const auto& hero : BD::Instance()->charactersContainer->Children()) fields(append(), hero);
            },
            [fields](XmlAttributes& attributes) { fields(attributes, {}); }};
}

void CurrencyFields(XmlAttributes& attributes) {
    Bag& bag = *Bag::Instance();
    attributes.Required("Gold", bag.gold);
    attributes.Required("Diamonds", bag.diamonds);
    attributes.Required("AncientGold", bag.ancientGold);
}

// Marker and Enchant exist only for equipment. A worn item is written with Marker false, whatever
// its newMarker says, by way of the local seen; reading fills newMarker itself.
void ItemFields(XmlAttributes attributes, GameItem& item, bool isWorn = false) {
    attributes.Text("Item", item.ident);
    attributes.Within("Grade", item.grade, 0, GameItem::kHighestGrade);
    attributes.Required("Count", item.count);
    if (const auto equipment = item.Get<EquipItem>()) {
        bool seen = false;
        attributes.Required("Marker", isWorn && !attributes.IsReading() ? seen : equipment->newMarker);
        attributes.Within("Enchant", equipment->enchant, 0, kLargestCounter);
    }
}

/// The new item when the element is being applied; its prototype, untouched, while it is only checked.
GameItem& LoadItem(XmlAttributes& attributes, Ref<Node> section) {
    // An unknown item makes the whole file invalid, in contrast to the market slots, where it is
    // accepted.
    Ref<GameItem> item = ItemsBD::Instance()->FindItem(attributes["Item"]);
    if (!item) attributes.Refuse("Item");
    if (attributes.IsApplying()) item = Instantiate(*item, section);
    ItemFields(attributes, *item);
    return *item;
}

Section BagItems(std::string_view element, Ref<Node> section) {
    return {element,
            [section](const Append& append) {
                for (const auto& item : section->ChildrenWith<GameItem>()) ItemFields(append(), *item);
            },
            [section](XmlAttributes& attributes) { LoadItem(attributes, section); }};
}

Section WornItems() {
    return {"EquipSlot",
            [](const Append& append) {
                const Equipment& equipment = *Equipment::Instance();
                for (int index = 0; index < std::ssize(equipment.equipSlots); ++index) {
                    const Ref<GameItem> item = equipment.GetItemInEquipSlot(equipment.equipSlots[index].slotType);
                    if (!item) continue;
                    XmlAttributes attributes = append();
                    attributes.Value("Index", index);
                    ItemFields(attributes, *item, true);
                }
            },
            [](XmlAttributes& attributes) {
                // The number read here is dropped: EquipItem is given the item alone, not a slot.
                attributes.Value("Index", 0);
                GameItem& item = LoadItem(attributes, {});
                // Runs in the checking pass as well, on the prototype, so an item that is no
                // equipment is found before anything is applied.
                if (!item.Get<EquipItem>()) attributes.Refuse("Item");
                if (attributes.IsApplying()) Equipment::Instance()->EquipItem(item);
            }};
}

// On writing, the act is the parent of the level's node. The level is then looked for inside that
// act only, so two acts may each have a level of the same name.
void LevelFields(XmlAttributes attributes, Ref<Node> written) {
    const Node& act =
        NamedChild(attributes, "Category", *BD::Instance()->levelsContainer, written ? written->Parent() : nullptr);
    LevelBD& level = NamedChild(attributes, "Name", act, written).Require<LevelBD>();
    attributes.Required("Easy", level.easyComplete);
    attributes.Required("Medium", level.mediumComplete);
    attributes.Required("Hard", level.hardComplete);
    attributes.Required("MaxKilled", level.maxKilled);
    attributes.Required("MaxGold", level.maxGoldCollected);
    // A statistic or loot entry that the level lacks is dropped without an error, even when its
    // value is set, as both calls leave refuseUnlistedTrue false.
    Pairs(attributes, "LevelCustomStatistic", "name", "value", level.customStatistics, &LevelCustomStatisticField::name,
          &LevelCustomStatisticField::value);
    Pairs(attributes, "LevelStaticLoot", "ident", "isComplete", level.levelStaticLoots, &LevelStaticLoot::ident,
          &LevelStaticLoot::isComplete);
}

Section Levels() {
    return {"Level",
            [](const Append& append) {
                for (const auto& act : BD::Instance()->levelsContainer->ChildNodes())
                    for (const auto& level : act->Children()) LevelFields(append(), level);
            },
            [](XmlAttributes& attributes) { LevelFields(attributes, {}); }};
}

// Events are matched by name against contractsEventsLevel. A saved name that is not found there is
// dropped in silence, together with its remaining time; a match starts at 0 seconds and then takes
// LeftTime.
Section OpenEvents() {
    const auto fields = [](XmlAttributes attributes, ActiveEvent open) {
        attributes.Text("Name", open.Event->GetNode().name);
        attributes.Required("LeftTime", open.timeToClose);
        if (attributes.IsApplying()) Provider::Instance()->activeEvents.push_back(open);
    };
    return {"ActiveEvent",
            [fields](const Append& append) {
                for (const ActiveEvent& open : Provider::Instance()->activeEvents) fields(append(), open);
            },
            [fields](XmlAttributes& attributes) {
                for (const auto& event : BD::Instance()->contractsEventsLevel)
                    if (event->GetNode().name == attributes["Name"]) fields(attributes, {event});
            }};
}

void ArenaFields(XmlAttributes& attributes) {
    Provider& provider = *Provider::Instance();
    // The number of children is itself allowed, one past the last index: with 10 enemies the range
    // is 0 to 10.
    attributes.Within("GladiatorEnemyIndex", provider.gladiatorEnemy, 0,
                      BD::Instance()->gladiatorEventBD->GetNode().ChildCount());
    attributes.Required("GladiatorEnemyHP", provider.gladiatorEnemyHP);
    attributes.Required("GladiatorEnemyTokensCurr", provider.gladiatorAttackTokens);
    attributes.Within("GladiatorEnemyTokensMax", provider.gladiatorAttackTokensMAX, 0, kLargestCounter);
    attributes.Required("GladiatorEnemyTokenRestoreTime", provider.timeToGladiatorTokenRestore);
}

void MarketSlotFields(XmlAttributes attributes, int index) {
    auto& slots = BD::Instance()->blackMarketSlotsMAIN;
    index = attributes.Value("Index", index);
    if (index < 0 || index >= std::ssize(slots)) attributes.Refuse("Index");
    BlackMarketSlot& slot = slots[index];
    // A local copy, so that reading fills this string and not the ident of the item that the slot
    // holds at present. A slot without an item is written with an empty text.
    std::string ident = slot.currItem ? slot.currItem->ident : "";
    attributes.Text("Item", ident);
    // The slot takes what FindItem returns, with no copy made by Instantiate; count and grade are
    // the slot's own. An ident that is not found leaves the slot without an item.
    if (attributes.IsApplying()) slot.currItem = ItemsBD::Instance()->FindItem(ident);
    attributes.Within("Count", slot.count, 0, std::numeric_limits<int>::max());
    attributes.Within("Grade", slot.itemGrade, 0, GameItem::kHighestGrade);
    attributes.Required("Buyed", slot.buyed);
}

Section MarketSlots() {
    return {"BlackMarketSlot_MAIN",
            [](const Append& append) {
                for (int i = 0; i < std::ssize(BD::Instance()->blackMarketSlotsMAIN); ++i)
                    MarketSlotFields(append(), i);
            },
            [](XmlAttributes& attributes) { MarketSlotFields(attributes, 0); }};
}

// Talents come before the worn items: an item's bonus is fixed at the moment it is equipped.
std::vector<Section> Sections(SaveDates& dates) {
    // The lambdas and lists below refer to the singletons and to the caller's dates, so the vector
    // must not outlive these. The order here becomes the order of the file, and thereby that of
    // loading, as ApplySave follows the text.
    VillageEngine& village = *VillageEngine::Instance();
    Achievements& goals = *Achievements::Instance();
    const Bag& bag = *Bag::Instance();
    return {
        Single("Main", [&](XmlAttributes& attributes) { MainFields(attributes, dates); }),
        CustomVariables(),
        Single("VillageData", [&](XmlAttributes& attributes) { attributes.Text("VillageName", village.villageName); }),
        ByIdent("VillageBuilding", village.villageBuildings, Unknown::Skip, BuildingFields),
        Single("Daily_IAP", DailyFields),
        Single("GlobalMainQuests", ChainFields),
        ByIdent("GlobalMainQuest", GlobalMainQuests::Instance()->questsList, Unknown::Refuse, QuestFields),
        ByIdent("DailyTask", goals.dailyTasks, Unknown::Skip, TaskFields),
        ByIdent("Achievement", goals.achievements, Unknown::Refuse, AchievementFields),
        ByIdent("SecretPlace", goals.secretPlaces, Unknown::Refuse, PlaceFields),
        ByIdent("Talent", BD::Instance()->talentsBD, Unknown::Skip, TalentFields),
        Characters(),
        Single("BagData", CurrencyFields),
        BagItems("Bag_WEAPONS", bag.weaponsSection),
        BagItems("Bag_ARMOR", bag.armorSection),
        BagItems("Bag_CONSUMABLE", bag.consumableSection),
        BagItems("Bag_RESOURCES", bag.resourcesSection),
        BagItems("Bag_OTHER", bag.otherSection),
        WornItems(),
        Levels(),
        OpenEvents(),
        Single("Event_Gladiator", ArenaFields),
        Single("BlackMarketData",
               [](XmlAttributes& attributes) {
                   attributes.Required("RefreshTimeMAIN", Provider::Instance()->blackMarketRefreshTimeMAIN);
               }),
        MarketSlots()};
}

}  // namespace

std::filesystem::path SavePath() {
    return Files::DataFolder() / kFileName;
}

std::string WriteSave() {
    // The end date is the game clock at this very save; LoadGame later hands it to
    // CatchUpSinceSave.
    SaveDates dates{Provider::Instance()->loginTime, Provider::Instance()->GetCurrentDateTime()};
    Element document{"GameData"};
    for (const Section& section : Sections(dates))
        section.write([&] { return XmlAttributes::Writing(document.Add({std::string(section.element)})); });
    return XmlDocumentText(document);
}

// Needs a fresh state: bag items and open events are added to what is there, so applying a text
// twice would double them.
SaveDates ApplySave(std::string_view text) {
    const Element document = ParseXml(kFileName, text);
    if (document.kind != "GameData") throw ContentError(document, "this is no save file");

    SaveDates dates{Provider::Instance()->currDate, Provider::Instance()->currDate};
    const std::vector<Section> sections = Sections(dates);
    // The checking pass goes over the whole text and throws at an invalid value, so even a bad
    // last element leaves the state untouched. The applying pass starts only once the first has
    // reached the end.
    for (const auto pass : {XmlAttributes::Checking, XmlAttributes::Reading}) {
        for (const Element& element : document.children) {
            XmlAttributes attributes = pass(element);
            // An element of an unknown kind is skipped and is no error.
            const auto section = std::ranges::find(sections, element.kind, &Section::element);
            if (section != sections.end()) section->read(attributes);
        }
    }
    return dates;
}

}  // namespace merinth
