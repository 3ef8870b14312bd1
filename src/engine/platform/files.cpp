/*
 * Every change to a file ends in an error code, which Succeeded turns into one log line and a
 * bool. Replace and Append share Write, which makes the folders, opens, writes and flushes; they
 * differ in the open mode and in whether the target itself is written. The queries log nothing and
 * answer a failure with an empty or zero value. SetAside builds on Exists and Rename.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace merinth::Files {
namespace {

namespace fs = std::filesystem;

// Call it straight after the failed system call, since a later call may overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool Succeeded(std::error_code error, std::string_view action, const Path& path) {
    if (error) Log::Error("cannot {} {}: {}", action, path.string(), error.message());
    return !error;
}

// write may take fewer bytes than it is given, so the view shrinks by what was taken: if 4 of 10
// bytes go, the next round offers the other 6. An interrupted call is tried again with the same
// bytes.
std::error_code WriteAndFlush(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return LastError();
    }
    return fsync(file) == 0 ? std::error_code() : LastError();
}

std::error_code Write(const Path& path, std::string_view bytes, int mode) {
    std::error_code error;
    // A bare file name has no parent, and asking for an empty folder would be an error.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error;
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0644);
    if (file < 0) return LastError();
    error = WriteAndFlush(file, bytes);
    // The file is closed whatever happened, and an earlier write error wins over one from close.
    return close(file) == 0 || error ? error : LastError();
}

}  // namespace

const Path& Home() {
    return Platform::Current().options.home;
}
Path DataFolder() {
    return Home() / "Data";
}

bool Exists(const Path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> Read(const Path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken fails here rather than returning zero
    // padding. An empty file gives an empty string, not nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::uintmax_t Size(const Path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

std::vector<Entry> List(const Path& folder, std::string_view extension) {
    std::vector<Entry> entries;
    std::error_code error, ignored;
    fs::recursive_directory_iterator walk(folder, fs::directory_options::skip_permission_denied, error);
    // A folder that cannot be opened gives an empty list. An error further on ends the walk but
    // keeps the entries found so far.
    for (; !error && walk != fs::end(walk); walk.increment(error)) {
        if (!walk->is_regular_file(ignored) || walk->path().extension() != extension) continue;
        const auto written = std::chrono::file_clock::to_sys(walk->last_write_time(ignored));
        entries.push_back({walk->path(), std::chrono::floor<std::chrono::milliseconds>(written)});
    }
    std::ranges::sort(entries, {}, &Entry::path);
    return entries;
}

bool Replace(const Path& path, std::string_view bytes) {
    // In the same folder, so the rename stays within one file system and swaps the file in one
    // step. O_TRUNC clears what an interrupted run may have left under this name.
    const Path beside = path.string() + ".new";
    std::error_code error = Write(beside, bytes, O_TRUNC);
    if (!error) fs::rename(beside, path, error);
    if (error) unlink(beside.c_str());
    return Succeeded(error, "write", path);
}

bool Append(const Path& path, std::string_view bytes) {
    return Succeeded(Write(path, bytes, O_APPEND), "write", path);
}

bool MakeFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return Succeeded(error, "make", folder);
}

// An existing file at the new name is replaced, which is why SetAside looks for a free name first.
bool Rename(const Path& from, const Path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return Succeeded(error, "rename", from);
}

bool Remove(const Path& path) {
    std::error_code error;
    fs::remove(path, error);
    return Succeeded(error, "remove", path);
}

bool SetAside(const Path& path) {
    Path aside = path.string() + ".damaged";
    // For "a.level" the names tried are "a.level.damaged", "a.level.damaged2", "a.level.damaged3"
    // and so on.
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", path.string(), number);
    return Rename(path, aside);
}

}  // namespace merinth::Files
