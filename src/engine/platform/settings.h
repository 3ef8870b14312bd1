#pragma once

#include <string>
#include <string_view>

/// Small stored values, kept in settings.json. Changes are written at the end of the frame. A key that holds another
/// kind of value reads as absent.
namespace merinth::Settings {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);

}  // namespace merinth::Settings
