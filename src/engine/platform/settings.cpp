/*
 * Gives typed access to the current platform's settings store. The getters look a key up and fall
 * back when it is missing or holds another type, and the setters pass their value on to the store,
 * which decides whether anything changed.
 */
#include "engine/platform/settings.h"

#include "engine/platform/platform.h"

namespace merinth::Settings {
namespace {

SettingsStore& Store() {
    return *Platform::Current().settings;
}

template <class T>
T GetOr(std::string_view key, T fallback) {
    // get_if accepts a null pointer and returns null for it, so a missing key and a value of
    // another type take the same path.
    const T* value = std::get_if<T>(Store().Find(key));
    return value ? *value : fallback;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return GetOr(key, fallback);
}
float GetFloat(std::string_view key, float fallback) {
    return GetOr(key, fallback);
}
std::string GetString(std::string_view key, std::string_view fallback) {
    // The fallback becomes a std::string so that GetOr looks for the type that the store holds.
    return GetOr(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN: they would be written as null, and the whole file would be
    // refused at the next start.
    Store().Set(key, std::isfinite(value) ? value : 0.f);
}
void SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

bool Has(std::string_view key) {
    return Store().Find(key) != nullptr;
}
void Delete(std::string_view key) {
    Store().Delete(key);
}

}  // namespace merinth::Settings
