#pragma once

#include "playtest/registry.h"
#include "playtest/session.h"

namespace merinth {

/// One line for each thing that is wrong with the content.
using Problems = std::vector<std::string>;
using ContentCheck = void(Session&, Problems&);

}  // namespace merinth

/// Declares a rule that `playtest check` holds the content to. Its session is a fresh one, at the start scene:
/// CONTENT_CHECK("texts") { problems.push_back(...); }
#define CONTENT_CHECK(name)                                                    \
    PLAYTEST_DECLARE(name, void, [[maybe_unused]] ::merinth::Session& session, \
                     [[maybe_unused]] ::merinth::Problems& problems)
