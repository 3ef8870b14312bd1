#include "engine/platform/settings_store.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/maths.h"

namespace merinth {

using Json = nlohmann::json;

SettingsStore::SettingsStore(Files::Path path) : file(std::move(path)) {
    if (!Files::Exists(file)) return;
    const std::optional<std::string> text = Files::Read(file);
    if (text && Parse(*text)) return;
    Log::Warning("{} is damaged: it is set aside, and the defaults apply", file.string());
    values.clear();
    Files::SetAside(file);
}

bool SettingsStore::Parse(const std::string& text) {
    const Json stored = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object()) return false;
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer())
            values[key] = CutToInt(value.get<double>());
        else if (value.is_number_float())
            values[key] = value.get<float>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else
            return false;
    }
    return true;
}

const SettingsStore::Value* SettingsStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void SettingsStore::Set(std::string_view key, Value value) {
    if (const Value* present = Find(key); present && *present == value) return;
    values[std::string(key)] = std::move(value);
    isChanged = true;
}

void SettingsStore::Delete(std::string_view key) {
    isChanged |= values.erase(std::string(key)) > 0;
}

void SettingsStore::Flush() {
    if (!std::exchange(isChanged, false)) return;
    Json stored = Json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    Files::Replace(file, stored.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

}  // namespace merinth
