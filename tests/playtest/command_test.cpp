#include "playtest/command.h"

#include <gtest/gtest.h>

#include "engine/platform/temporary_folder.h"

namespace merinth {
namespace {

TEST(Commands, AnOnlyThatNamesNothingFailsRatherThanPassingEmpty) {
    const TemporaryFolder pictures;
    for (const char* name : {"check", "gallery", "bench"}) {
        Command* command = Registry<Command>::Find(name);
        ASSERT_NE(command, nullptr) << name;
        EXPECT_FALSE(command(Invocation({"--only", "misspelt", pictures.Path().string()}))) << name;
    }
}

}  // namespace
}  // namespace merinth
