/*
 * Gives the game the clock, locale, device facts, browser, clipboard and quitting, through the
 * current Platform. When the platform is simulated, links and clipboard text stay in its own
 * fields and SDL is not called.
 */
#include "engine/platform/device.h"

#include <SDL.h>

#include <ctime>

#include "engine/platform/platform.h"
#include "engine/scene/declare.h"

namespace merinth {

ENUM(PlatformKind, Desktop, Android, iOS);

namespace Device {
namespace {

const PlatformOptions& Options() {
    return Platform::Current().options;
}

}  // namespace

DateTime Now() {
    return Platform::Current().Now();
}

DateTime LocalNow() {
    const DateTime now = Now();
    // A simulated run does not depend on the machine's time zone.
    if (Options().isSimulated) return now;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The time point itself is shifted, so that reading it as UTC shows local time: at two hours
    // ahead, 12:00 becomes 14:00. It should not be compared with Now().
    return now + std::chrono::seconds(local.tm_gmtoff);
}

const std::string& Locale() {
    return Options().locale;
}
std::string Language() {
    // "en-US" and "en_US" give "en"; a locale without a separator is returned whole.
    return Locale().substr(0, Locale().find_first_of("-_"));
}
PlatformKind Kind() {
    return Options().kind;
}
const std::string& Version() {
    return Options().version;
}
int Cores() {
    return Options().cores;
}
bool HasFocus() {
    return Platform::Current().HasFocus();
}

bool OpenUrl(const std::string& url) {
    // Checked before the simulated case, so both kinds of run refuse the same addresses.
    if (!IsWebAddress(url)) {
        Log::Warning("\"{}\" is not opened: it is no web address", url);
        return false;
    }
    if (Options().isSimulated) {
        Platform::Current().openedUrls.push_back(url);
        return true;
    }
    const bool isOpened = SDL_OpenURL(url.c_str()) == 0;
    if (!isOpened) Log::Warning("cannot open {}: {}", url, SDL_GetError());
    return isOpened;
}

std::string Clipboard() {
    if (Options().isSimulated) return Platform::Current().clipboard;
    // SDL hands over ownership of the text, which has to go back through SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    if (Options().isSimulated)
        Platform::Current().clipboard = text;
    else
        SDL_SetClipboardText(text.c_str());
}

void Quit() {
    // Only sets a flag, so the caller's code runs on after this.
    Platform::Current().wantsToQuit = true;
}

}  // namespace Device
}  // namespace merinth
