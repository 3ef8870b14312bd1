#pragma once

#include "playtest/commands/check.h"

namespace merinth {

/// Loads a level and tells what would keep a player from finishing it or from taking what it offers. Doors count as
/// open, and crates as broken.
Problems AuditLevel(Session& session, const std::string& name);

}  // namespace merinth
