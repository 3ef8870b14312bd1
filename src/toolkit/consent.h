#pragma once

#include "engine/platform/settings.h"

/// The player's consent to data processing. No service starts without it.
namespace merinth::Consent {

inline constexpr const char* kSetting = "GDPR";

inline bool IsGiven() {
    return Settings::GetInt(kSetting) != 0;
}

inline void Give() {
    Settings::SetInt(kSetting, 1);
}

}  // namespace merinth::Consent
