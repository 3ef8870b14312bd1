/*
 * Plays one script in a single session, made from the invocation overlaid with the script's
 * options.
 */
#include "playtest/command.h"
#include "playtest/script.h"

namespace merinth {

COMMAND("run") {
    const Script script = Script::Load(invocation.Argument("the script"));
    Session session(invocation.Over(script.Options()).session);
    script.Play(session);
    return true;
}

}  // namespace merinth
