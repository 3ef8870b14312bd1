/*
 * Sets up the one machine that the rest of the engine reaches through Current, and drives it frame
 * by frame. The constructor settles the home, checks it, opens the settings and, on a real
 * machine, the window. BeginFrame then brings in time, input and replies, and EndFrame flushes the
 * settings.
 */
#include "engine/platform/platform.h"

#include <SDL.h>
#include <unistd.h>

#include <cassert>

#include "engine/core/log.h"
#include "engine/platform/window.h"

namespace merinth {
namespace {

Platform* currentPlatform = nullptr;

Files::Path UsualHome() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return Files::Path(data) / "merinth";
    const char* user = std::getenv("HOME");
    return Files::Path(user ? user : ".") / ".local/share/merinth";
}

// Language "zh" with country "TW" gives "zh-TW"; without a country the language stands alone.
std::string PreferredLocale() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return "en";
    return locales->country ? fmt::format("{}-{}", locales->language, locales->country) : locales->language;
}

void RequireWritable(const Files::Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Making a folder that already exists succeeds even if it is read-only, so write access is
    // asked for separately.
    if (!error && access(folder.c_str(), W_OK) != 0) error = {errno, std::generic_category()};
    if (error) throw Failure("cannot write to {}: {}", folder.string(), error.message());
}

}  // namespace

PlatformOptions PlatformOptions::OfThisMachine() {
    return {.home = UsualHome(),
            .isSimulated = false,
            .windowSize = {0, 0},
            .locale = PreferredLocale(),
            .cores = SDL_GetCPUCount(),
            .sound = SoundOutput::Speakers};
}

// The other members read options, not given, which has been moved from by then; this relies on
// options being declared before them.
Platform::Platform(PlatformOptions given)
    : options(std::move(given)), http(options.isSimulated), screenSize(options.windowSize) {
    assert(!currentPlatform && "one platform at a time");
    if (options.home.empty()) options.home = temporaryHome.emplace().Path();
    RequireWritable(options.home / "Data");
    settings.emplace(options.home / "Data/settings.json");
    if (!options.isSimulated) screenSize = GetWindow().Size();
    // Set last, so a constructor that throws leaves no dangling pointer. What runs above must not
    // call Current().
    currentPlatform = this;
}

Platform::~Platform() {
    // Done while the members live, so a temporary home still exists.
    settings->Flush();
    currentPlatform = nullptr;
}

Platform& Platform::Current() {
    assert(currentPlatform);
    return *currentPlatform;
}

bool Platform::Exists() {
    return currentPlatform != nullptr;
}

void Platform::BeginFrame(float seconds) {
    virtualTimePassed += std::chrono::duration<double>(seconds);
    // The virtual clock runs on without focus, but input and replies wait until it returns.
    if (!hasFocus) return;
    input.BeginFrame();
    http.Poll();
}

void Platform::EndFrame() {
    settings->Flush();
}

Window& Platform::GetWindow() {
    if (!window) window = std::make_unique<Window>(options);
    return *window;
}

void Platform::SetFocus(bool value) {
    // Only the change from focused to unfocused lets go of the keys; a second false does nothing.
    if (std::exchange(hasFocus, value) && !value) input.ReleaseAll();
}

DateTime Platform::Now() const {
    using std::chrono::milliseconds;
    // Ninety frames of 1/60 second put the clock 1.5 seconds after its start. Rounding absorbs the
    // small error of adding fractions.
    if (options.isSimulated) return options.date + std::chrono::round<milliseconds>(virtualTimePassed);
    return std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
}

}  // namespace merinth
