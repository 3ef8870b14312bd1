#pragma once

#include <map>
#include <variant>

#include "engine/platform/files.h"

namespace merinth {

/// The values behind Settings, and their file.
class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// A damaged file is set aside, and the store starts empty.
    explicit SettingsStore(Files::Path file);

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    /// Writes the file if anything changed.
    void Flush();

private:
    /// What is wrong with the text, or nothing.
    std::string Parse(const std::string& text);

    Files::Path file;
    std::map<std::string, Value, std::less<>> values;
    bool isChanged = false;
};

}  // namespace merinth
