/*
 * Checks that commands fail on a misspelt selection, and that gallery entries each start as a new
 * player's session would.
 */
#include "playtest/command.h"

#include <gtest/gtest.h>

#include "engine/platform/temporary_folder.h"
#include "playtest/commands/gallery.h"

namespace merinth {
namespace {

TEST(Commands, AnOnlyThatNamesNothingFailsRatherThanPassingEmpty) {
    const TemporaryFolder pictures;
    for (const char* name : {"check", "gallery", "bench"}) {
        Command* command = Registry<Command>::Find(name);
        // Ends the test on an unknown name, since the pointer is called right after.
        ASSERT_NE(command, nullptr) << name;
        EXPECT_FALSE(command(Invocation({"--only", "misspelt", pictures.Path().string()}))) << name;
    }
}

TEST(Commands, EachGalleryEntryMeetsTheConsentOfANewPlayerAlsoInAGivenHome) {
    const TemporaryFolder pictures, home;
    const Invocation invocation({"--home", home.Path().string(), pictures.Path().string()});
    Gallery gallery(invocation);
    for (const char* name : {"first", "second"}) {
        gallery.Add(name, [](Session& session) {
            // Both entries share the given home, so the second must find the panel in spite of
            // what the first left there.
            session.UntilVisible("GDPR");
            session.Boot();
        });
    }
    EXPECT_EQ(gallery.Failures(), 0);
}

}  // namespace
}  // namespace merinth
