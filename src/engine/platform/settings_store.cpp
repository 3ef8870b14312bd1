/*
 * Keeps the settings in a map and mirrors them to a JSON file. The constructor reads the file
 * once, and one bad entry is enough to refuse it all. Later changes touch only the map and raise a
 * flag, and nothing reaches the disk until Flush is called.
 */
#include "engine/platform/settings_store.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/maths.h"

namespace merinth {

using Json = nlohmann::json;

SettingsStore::SettingsStore(Files::Path path) : file(std::move(path)) {
    if (!Files::Exists(file)) return;
    const std::optional<std::string> text = Files::Read(file);
    const std::string fault = text ? Parse(*text) : "it cannot be read";
    if (fault.empty()) return;
    Log::Warning("{} is damaged, as {}: it is set aside, and the defaults apply", file.string(), fault);
    // Parse fills the map as it goes, so the entries before the faulty one must be taken out
    // again.
    values.clear();
    Files::SetAside(file);
}

std::string SettingsStore::Parse(const std::string& text) {
    Json stored;
    try {
        stored = Json::parse(text);
    } catch (const Json::exception& error) {
        return error.what();
    }
    if (!stored.is_object()) return "it holds no object";
    for (const auto& [key, value] : stored.items()) {
        // Dumping the key quotes and escapes it for the messages below. The replace handler keeps
        // bytes that are not valid UTF-8 from throwing.
        const std::string name = Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
        if (value.is_number_integer()) {
            // Read as a double first, because a direct read as int would wrap a number that does
            // not fit.
            values[key] = CutToInt(value.get<double>());
        } else if (value.is_number_float()) {
            // A float beyond this range would be written back as null, which no start reads.
            const double number = value.get<double>();
            if (std::abs(number) > std::numeric_limits<float>::max()) return fmt::format("{} is too large", name);
            values[key] = static_cast<float>(number);
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            return fmt::format("{} is neither a number nor a text", name);
        }
    }
    return "";
}

const SettingsStore::Value* SettingsStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void SettingsStore::Set(std::string_view key, Value value) {
    // Variants are equal only if their types match too, so int 1 over float 1 counts as a change,
    // while setting the same value again causes no write.
    if (const Value* present = Find(key); present && *present == value) return;
    values[std::string(key)] = std::move(value);
    isChanged = true;
}

void SettingsStore::Delete(std::string_view key) {
    // Deleting an absent key erases nothing and leaves the flag as it was.
    isChanged |= values.erase(std::string(key)) > 0;
}

void SettingsStore::Flush() {
    if (!std::exchange(isChanged, false)) return;
    Json stored = Json::object();
    // A float of 2 is written as 2.0 and an int of 2 as 2, which is how Parse tells the two types
    // apart on the next start.
    for (const auto& entry : values) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    Files::Replace(file, stored.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

}  // namespace merinth
