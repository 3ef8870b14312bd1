#pragma once

#include <nlohmann/json.hpp>

// Slow to compile: include it from .cpp files only.
namespace merinth {

/// Keeps an object's members in the order they were added.
using Json = nlohmann::ordered_json;

/// Malformed text gives a value that is no object, array, number or text.
inline Json ParseJson(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

/// Bytes that are not UTF-8 are replaced.
inline std::string JsonText(const Json& json, int indent = -1) {
    return json.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

/// A member that is absent or of another type reads as zero or empty.
template <class T>
T JsonMember(const Json& object, const char* name) {
    try {
        return object.at(name).get<T>();
    } catch (const Json::exception&) {
        return {};
    }
}

}  // namespace merinth
