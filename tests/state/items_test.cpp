/*
 * Checks the bag, the value and costs of a piece of equipment, and how equipment, talents, the
 * village and perks add up in a hero's stats. Most expected figures are worked out by hand, so a
 * changed formula or rounding needs new numbers here; the equipment test instead compares the sums
 * with those taken before anything was worn.
 */
#include "state/heroes/player_character.h"
#include "state/items/equip_item.h"
#include "state/items/equipment.h"
#include "state/village/village_engine.h"
#include "support/state_test.h"

namespace merinth {
namespace {

class Items : public StateTest {
protected:
    static EquipItem& Piece(std::string_view ident, int grade, int enchant = 0) {
        auto& piece = TheBag().AddItemInBag(Item(ident), 1, grade).Require<EquipItem>();
        piece.enchant = enchant;
        return piece;
    }
};

TEST_F(Items, StacksJoinPiecesSortAndCurrenciesDoNotWrap) {
    for (int i = 0; i < 2; ++i) PayReward(Item("heroRune"), 5, -1);
    EXPECT_EQ(TheBag().GetItemCount("heroRune"), 10);
    TheBag().RemoveItemFromBag("heroRune", 10);
    EXPECT_FALSE(TheBag().HasItemInBag("heroRune"));

    PayReward(Item("Sword1"), 3, 2);
    PayReward(Item("Bow1"), 1, 2);
    PayReward(Item("Sword2"), 1, 3);
    TheBag().SortBag(false);
    std::string order;
    // Grade 3 comes first. At grade 2 the bow goes ahead of the sword, although it was paid later.
    for (const auto& item : TheBag().weaponsSection->ChildrenWith<GameItem>()) order += item->ident + " ";
    EXPECT_EQ(order, "Sword2 Bow1 Sword1 ");

    EXPECT_TRUE(PayReward(Item("randomEquip"), 1, 1).value1->Get<EquipItem>());
    // Two payments make 4,000,000,000, beyond the 2,147,483,647 an int holds, so the sum has to
    // stop at that limit.
    for (int i = 0; i < 2; ++i) PayReward(Item("gold"), 2'000'000'000, -1);
    EXPECT_EQ(TheBag().gold, std::numeric_limits<int>::max());
}

TEST_F(Items, TheMainValueRoundsItsEnchantPartToEven) {
    LearnTalent("EquipBonus", 10);
    EquipItem& piece = Piece("Sword1", 2, 5);
    // With grade 2, enchant 5 and a talent of 10, the enchant part is 5 x 3 x 1.1 = 16.5 and the
    // rest 10 + 2 x 5 = 20. Rounded to even, 16.5 becomes 16 and the text says 36, where rounding
    // half up would say 37; a percentage keeps 36.5.
    std::tie(piece.attributeValue, piece.attributeGradeBonus, piece.attributeEnchantBonus) = std::tuple(10, 5, 3);
    EXPECT_EQ(piece.GetAttributeDescriptionWithValue(true), "Sword attack: 36 <color=lime>[+3]</color>");
    piece.isPercentValue = true;
    EXPECT_EQ(piece.GetAttributeValue(), 36.5f);
}

TEST_F(Items, EnchantingCostsAndDissolvingYields) {
    struct Case {
        int enchant, scrolls, gold, scrollsBack, goldBack;
    };
    // Gold is 100 x (enchant + 1), and half of it comes back. The scrolls returned jump from 10 at
    // enchant 4 to 30 at 5, and from there are six per step, as in 9 x 6 = 54.
    for (const Case& given : {Case{0, 1, 100, 2, 50},
                              {4, 5, 500, 10, 250},
                              {5, 5, 600, 30, 300},
                              {9, 5, 1000, 54, 500},
                              {10, 10, 1100, 60, 550}}) {
        EquipItem& piece = Piece("Sword1", 1, given.enchant);
        piece.goldModificatorForEnchant = 100;
        EXPECT_EQ(std::tuple(piece.GetRequiredItemCountForEnchant(), piece.GetRequiredGoldForEnchant(),
                             piece.GetDissolveItemCount(), piece.GetDissolveGoldCount()),
                  std::tuple(given.scrolls, given.gold, given.scrollsBack, given.goldBack));
    }
    // Plenty of gold and scrolls, so that the enchant level alone decides: 19 can still go up, 20
    // is the end.
    TheBag().gold = 99999;
    PayReward(Item("scrollSword"), 99, -1);
    EXPECT_TRUE(Piece("Sword1", 0, 19).CanImprove());
    EXPECT_FALSE(Piece("Sword1", 0, 20).CanImprove());
    EXPECT_EQ(Item("Sword1").GetTotalPriceGOLD(3), 7 * Item("Sword1").goldPrice);
}

TEST_F(Items, TakingOffRemovesExactlyWhatPuttingOnAdded) {
    const auto sums = [] {
        const CharacterData& sums = Totals();
        return std::array{sums.Hp,         sums.AstralShield, sums.Defence,     sums.Evasion,
                          sums.CritChance, sums.CritDamage,   sums.SwordAttack, sums.SwordSpeed,
                          sums.BowAttack,  sums.BowSpeed,     sums.BowDistance};
    };
    const auto bare = sums();
    Equipment& equipment = *Equipment::Instance();
    LearnTalent("EquipBonus", 15);
    for (const auto& item : ItemsBD::Instance()->allItemsList)
        if (item->Get<EquipItem>()) equipment.EquipItem(Piece(item->ident, 4, 7).Require<GameItem>());
    // A stat that no piece raised would pass the comparison at the end without testing anything.
    for (size_t i = 0; i < bare.size(); ++i) EXPECT_GT(sums()[i], bare[i]) << i;

    // The talent grows while the pieces are worn. Taking off at 50 what went on at 15 would push
    // the sums below the bare ones.
    LearnTalent("EquipBonus", 50);
    for (const EquipSlot& slot : equipment.equipSlots) EXPECT_TRUE(equipment.RemoveItemFromSlot(slot.slotType));
    EXPECT_EQ(sums(), bare);
}

using Heroes = StateTest;

TEST_F(Heroes, TheTalentAndThenTheVillageRaiseTheirOwnStats) {
    Totals().model->hp = 150;
    LearnTalent("HeroBonus", 15);
    VillageEngine::Instance()->villageBuildings.front().upgrades.front().complete = true;
    EXPECT_EQ(Totals().model->GetHP(), 189);
    LearnTalent("Health", 40);
    EXPECT_EQ(Totals().GetTotalHP(), 189 + 150 + 40);
}

TEST_F(Heroes, APerkIsLearnedOnceAtItsLevelAndMayServeAll) {
    PlayerCharacter& hero = *Totals().model;
    PlayerCharacter& other = *BD::Instance()->Heroes().back();
    hero.perks[0] = {.attribute = Attribute::WeaponSpeed, .forAllHeroes = true, .modificator = 10};
    while (hero.currLevel < 9) hero.IncreaseLevel();
    EXPECT_EQ(other.GetBowSpeed(), other.bowSpeed);
    // Two levels past 9 must bring the 10 % once; learnt twice, the factor would be 1.21.
    for (int i = 0; i < 2; ++i) hero.IncreaseLevel();
    EXPECT_FLOAT_EQ(other.GetBowSpeed(), other.bowSpeed * 1.1f);
    EXPECT_FLOAT_EQ(hero.GetSwordSpeed(), hero.swordSpeed * 1.1f);
}

}  // namespace
}  // namespace merinth
