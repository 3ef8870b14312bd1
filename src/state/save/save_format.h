#pragma once

#include <filesystem>
#include <string>

#include "engine/core/time.h"

namespace merinth {

std::filesystem::path SavePath();

/// The save file's text for the present state (docs/save-format.md).
std::string WriteSave();

struct SaveDates {
    DateTime login, end;
};

/// Checks the whole text, and only then applies it. Throws a Failure that says where and why it is invalid.
SaveDates ApplySave(std::string_view text);

}  // namespace merinth
