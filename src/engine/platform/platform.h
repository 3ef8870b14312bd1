#pragma once

#include <memory>
#include <optional>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/http_client.h"
#include "engine/platform/input_state.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/temporary_folder.h"

namespace merinth {

class Window;

/// Where the sound goes. Loopback keeps it for Mixer::Listen.
enum class SoundOutput { None, Speakers, Loopback };

/// The machine to run on. The defaults describe a simulated one that is the same everywhere.
struct PlatformOptions {
    /// Empty for a temporary one, removed with the platform.
    Files::Path home;
    /// A simulated machine has a virtual clock, no display, browser or real clipboard, and reaches loopback alone.
    bool isSimulated = true;
    /// Zero fits a real window to the display.
    glm::ivec2 windowSize{720, 1280};
    /// Makes a fitted window wide instead of upright.
    bool prefersWideWindow = false;
    std::string windowTitle = "Merinth";
    /// Where the virtual clock starts.
    DateTime date = std::chrono::sys_days(std::chrono::year(2027) / 3 / 1) + std::chrono::hours(12);
    std::string locale = "en";
    PlatformKind kind = PlatformKind::Desktop;
    std::string version = "1.0.0";
    int cores = 8;
    SoundOutput sound = SoundOutput::None;
    std::optional<std::string> dataUrl, dateUrl;

    /// The real machine, with the player's usual home.
    static PlatformOptions OfThisMachine();
};

/// All that stands behind Input, Screen, Settings, Files, Http and Device. One exists at a time.
class Platform {
public:
    /// Throws a Failure with one clear line when the home cannot be written or no window can be opened.
    explicit Platform(PlatformOptions options = {});
    ~Platform();
    static Platform& Current();
    static bool Exists();

    /// Takes in input and replies, and moves the virtual clock on.
    void BeginFrame(float seconds);
    void EndFrame();
    /// The real window; when simulated, one without a display that is made on first use.
    Window& GetWindow();
    void SetFocus(bool value);
    bool HasFocus() const { return hasFocus; }
    DateTime Now() const;

    PlatformOptions options;
    InputState input;
    std::optional<SettingsStore> settings;
    HttpClient http;
    glm::ivec2 screenSize;
    int frameRateCap = 60;
    bool wantsToQuit = false;

    /// These three stand in for the real things when simulated.
    std::chrono::duration<double> virtualTimePassed{0};
    std::string clipboard;
    std::vector<std::string> openedUrls;

private:
    std::optional<TemporaryFolder> temporaryHome;
    std::unique_ptr<Window> window;
    bool hasFocus = true;
};

}  // namespace merinth
