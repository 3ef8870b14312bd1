/*
 * Compares the buildings placed in the village view with the saved records of the village engine,
 * matching them by position, so both lists must keep the same order.
 */
#include "hub/village/village_building.h"
#include "support/world_test.h"

namespace merinth {
namespace {

using VillageTest = WorldTest;

// A template because the building and its record may hold different upgrade types; an ident member
// is enough.
template <class Upgrade>
std::vector<std::string> IdentsOf(const std::vector<Upgrade>& upgrades) {
    std::vector<std::string> idents;
    for (const Upgrade& upgrade : upgrades) idents.push_back(upgrade.ident);
    return idents;
}

TEST_F(VillageTest, EveryBuildingHasASavedRecordWithItsLevelsAndUpgrades) {
    const auto& records = Template("Root").Require<VillageEngine>().villageBuildings;
    const Node& buildings = Template("VillageView").At("Buildings");
    // Must stop the test on a mismatch, since the loop indexes the records by child number.
    ASSERT_EQ(buildings.ChildCount(), std::ssize(records));
    for (int i = 0; i < buildings.ChildCount(); ++i) {
        const VillageBuilding& building = buildings.Child(i).Require<VillageBuilding>();
        SCOPED_TRACE(building.ident);
        EXPECT_EQ(building.ident, records[i].ident);
        EXPECT_EQ(std::ssize(building.levels), records[i].levelCount);
        EXPECT_EQ(buildings.Child(i).ChildCount(), records[i].levelCount);
        EXPECT_EQ(IdentsOf(building.upgrades), IdentsOf(records[i].upgrades));
    }
}

}  // namespace
}  // namespace merinth
