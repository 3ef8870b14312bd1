#pragma once

#include <string>

#include "engine/core/time.h"

namespace merinth {

enum class PlatformKind { Desktop, Android, iOS };

/// The machine that the game runs on, real or simulated.
namespace Device {

/// The device's clock, in UTC.
DateTime Now();
/// What its wall clock shows: Now() shifted by the time zone.
DateTime LocalNow();
/// A language tag: "en", "de", "zh-TW".
const std::string& Locale();
/// The part of Locale() before the region: "zh".
std::string Language();
PlatformKind Kind();
/// The game's version text.
const std::string& Version();
int Cores();
bool HasFocus();

/// Opens an http or https address in the browser; anything else is refused with a warning.
bool OpenUrl(const std::string& url);
std::string Clipboard();
void SetClipboard(const std::string& text);
/// Ends the program after this frame.
void Quit();

}  // namespace Device
}  // namespace merinth
