#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"

/// The player's files. Nothing here throws: what changes a file logs an error and returns false when it fails.
namespace merinth::Files {

using Path = std::filesystem::path;

struct Entry {
    Path path;
    DateTime writeTime;
};

const Path& Home();
/// <home>/Data.
Path DataFolder();

bool Exists(const Path& path);
/// Nothing when it is missing or cannot be read.
std::optional<std::string> Read(const Path& path);
/// In bytes; 0 when it is missing.
std::uintmax_t Size(const Path& path);
/// The files with this extension, such as ".level", in the folder and all below it, ordered by path.
std::vector<Entry> List(const Path& folder, std::string_view extension);

/// Writes beside the file, flushes to disk and renames, so that a failure leaves the old file whole. Like Append, it
/// makes the folders on the way.
bool Replace(const Path& path, std::string_view bytes);
bool Append(const Path& path, std::string_view bytes);
bool MakeFolder(const Path& folder);
bool Rename(const Path& from, const Path& to);
/// A missing file counts as removed.
bool Remove(const Path& path);
/// Renames a damaged file to "<name>.damaged", numbered if that is taken, so that nothing overwrites it.
bool SetAside(const Path& path);

}  // namespace merinth::Files
