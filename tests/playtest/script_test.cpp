/*
 * Runs short play scripts against a canvas built for them and checks the message of the failure,
 * or that there is none. Taps leave their trace in the text of Said, which later steps of the same
 * script read back.
 */
#include "playtest/script.h"

#include "support/world_test.h"

namespace merinth {
namespace {

class Scripts : public WorldTest {
protected:
    Scripts() {
        // Under and Over share one position, and Over comes later, so it covers the other. The
        // list has forty rows in a height of 400, and Row39 starts out of view.
        Load(R"(<node name='Canvas'><Canvas/>
                  <node name='Said' use='Label' value='nothing' pos='0 600'/>
                  <node name='Hidden' use='Button' active='false'/>
                  <node name='Locked' use='Button' pos='0 500' Button.interactable='false'/>
                  <node name='Under' use='Button' pos='0 350'/>
                  <node name='Over' use='Button' pos='0 350' click='#Said:Text.text=over'/>
                  <node name='List' use='ScrollList' anchor='center' size='500 400'><at path='#Content'>
                    <repeat count='40'><node name='Row{i}' use='Button' click='#Said:Text.text=row{i}'/></repeat>
                  </at></node>
                </node>)");
    }

    /// Empty when it passes.
    std::string FailureOf(std::string_view script) {
        // Failure is the one exception turned into text; another kind would escape and fail the
        // test itself.
        try {
            Script(script).Play(*this);
            return "";
        } catch (const Failure& failure) {
            return failure.what();
        }
    }
};

TEST_F(Scripts, ATapScrollsToItsTarget) {
    EXPECT_EQ(FailureOf("expect-hidden Row39\n tap Row39\n expect Said row39\n tap Row7\n expect Said:Text.text row7"),
              "");
}

TEST_F(Scripts, AStepThatDoesNotHoldFailsWithItsLine) {
    // "tap nder" shows that part of a name finds nothing, and "expect-hidden Typo" that a node
    // that does not exist is not taken for a hidden one.
    const std::map<std::string, std::string> cases{{"tap Hidden", "is hidden"},
                                                   {"tap Locked", "is disabled"},
                                                   {"tap Under", "is covered by"},
                                                   {"tap nder", "there is no nder"},
                                                   {"expect Said something", "it is \"nothing\""},
                                                   {"expect Text.fontSize > 900", "it is"},
                                                   {"expect-hidden Typo", "there is no Typo"},
                                                   {"until scene Elsewhere", "waited 120 s"},
                                                   {"set Text.nonsense 1", "nonsense"},
                                                   {"wait 1 2", "too much"},
                                                   {"dance", "no such step"}};
    for (const auto& [step, reason] : cases)
        EXPECT_THAT(FailureOf("# a comment\n" + step),
                    testing::AllOf(testing::StartsWith("script:2: "), testing::HasSubstr(reason)));
}

}  // namespace
}  // namespace merinth
