/*
 * Checks the level audit by feeding it tiny levels drawn as text and searching its report for the
 * expected problem. Audit wraps the maps in a trial scene, and the tests differ only in the maps
 * they pass.
 */
#include "engine/core/text.h"
#include "playtest/levels/level_audit.h"
#include "support/game_test.h"

namespace merinth {
namespace {

class MapTest : public GameTest {
protected:
    /// The problems of a level with these maps, one a line. Rows of a picture are separated by ';'.
    std::string Audit(const std::string& maps) {
        // The overlay has to live until the audit is done, as it is what makes the trial scene
        // known to the content.
        const Content::Overlay level(fmt::format("<scene name='Trial' use='Level'><at path='Level'>{}</at></scene>",
                                                 ReplaceAll(maps, ";", "\n")));
        std::string lines;
        for (const std::string& problem : AuditLevel(*this, "Trial")) lines += problem + '\n';
        return lines;
    }
};

TEST_F(MapTest, OnlyOpenGroundBridgesFordsAndDoorsLeadAcross) {
    struct Case {
        const char* row;
        bool leadsAcross;
    };
    // The first entry names its type so that the list can be deduced; the others follow as plain
    // braces.
    for (auto [row, leadsAcross] : {Case{"##.##", true},
                                    {"~~=~~", true},
                                    {"~~,~~", true},
                                    {"|DD||", true},
                                    {"##x##", true},
                                    {"#####", false},
                                    {"^^^^^", false},
                                    {"~~~~~", false},
                                    {"|||||", false},
                                    {"-----", false}}) {
        // The tested row spans the full width between the goal at the top and the hero at the
        // bottom, so there is no way around it.
        const std::string problems = Audit(fmt::format("<map quests='reach'>..!..;.....;{};.....;..@..</map>", row));
        // Checked both ways: a row that leads across must not be reported, and one that blocks
        // must be.
        EXPECT_EQ(Contains(problems, "cannot be reached"), !leadsAcross) << row << ": " << problems;
    }
}

TEST_F(MapTest, TheAuditNamesWhatALevelLacks) {
    struct Case {
        const char *maps, *problem;
    };
    // Each map lacks one thing, and the report has to contain the words beside it.
    for (auto [maps, problem] :
         {Case{"<map waves='r*2'>...;.@.</map>", "no spawn point"},
          {"<map quests='flags'>...;.@.</map>", "CaptureFlag"},
          {"<map>.L.;.@.</map>", "no target \"door\""},
          {"<map>.C.;.@.</map>", "no record \"chest1\""},
          {"<map>...;.@.</map>;<map>...;.@.</map>", "no exit"},
          {"<map>...;.@.<quest do='kill' eventInitialize='Ambush'/></map>", "no script answers"}})
        EXPECT_TRUE(Contains(Audit(maps), problem)) << maps;
}

}  // namespace
}  // namespace merinth
