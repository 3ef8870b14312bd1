/*
 * Checks the damage rules as plain functions, with no level loaded: defence, the shield, and the
 * weapon factor, which is a percentage.
 */
#include "combat/damage.h"

#include <gtest/gtest.h>

namespace merinth {
namespace {

TEST(Damage, DefenceNeverTurnsABlowIntoHealing) {
    EXPECT_EQ(AfterDefence(100, 20), 80);
    EXPECT_EQ(AfterDefence(100, 130), 0);
}

TEST(Damage, TheShieldTakesTheBlowFirstAndPassesOnWhatItCannotHold) {
    struct Case {
        Vitals before;
        int damage;
        float shieldDefence;
        Vitals after;
    };
    // With 5 of shield, a blow of 8 empties it and the other 3 reach health. At shield defence 50
    // a blow of 9 costs the shield 4; at 150 it costs nothing, and the shield does not grow.
    for (const Case& c : {Case{{50, 0}, 8, 50, {42, 0}},
                          {{50, 5}, 8, 0, {47, 0}},
                          {{50, 100}, 9, 50, {50, 96}},
                          {{50, 10}, 9, 150, {50, 10}}})
        EXPECT_EQ(AfterBlow(c.before, c.damage, c.shieldDefence), c.after) << c.before.astralShield;
}

TEST(Damage, TheWrongWeaponDealsHalfPlusTheBonusAgainstThatKind) {
    using enum Enemy::PreferredWeaponHit;
    using enum Player::WeaponTypes;
    // A matching weapon gives 100 plus the bonus, a wrong one 50 plus it: the bow against Melee is
    // 50 + 10. Universal takes neither bonus.
    for (auto [preferred, weapon, factor] : {std::tuple{Melee, SwordAndShield, 110},
                                             {Melee, Bow, 60},
                                             {Distance, Bow, 120},
                                             {Distance, SwordAndShield, 70},
                                             {Universal, Bow, 100}})
        EXPECT_EQ(WeaponFactor(preferred, weapon, /*meleeBonus=*/10, /*distanceBonus=*/20), factor);
}

}  // namespace
}  // namespace merinth
