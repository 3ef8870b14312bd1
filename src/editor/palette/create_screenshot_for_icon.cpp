#include "editor/files/level_format.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/declare.h"

namespace merinth {

/// Writes its camera's view to a PNG file in the data folder.
class CreateScreenshotForIcon : public Component {
public:
    void MakeScreenshot() {
        if (!IsPlainName(screenName)) return Log::Warning("\"{}\" cannot be used as an icon's name", screenName);
        const Bitmap picture = Require<Camera>().Capture(Screen::Size());
        if (Files::Replace(Files::DataFolder() / (screenName + ".png"), picture.EncodePng())) Log::Info("Icon Created");
    }

    std::string screenName;
};

COMPONENT(CreateScreenshotForIcon, Component) {
    FIELDS(screenName);
    OPERATIONS(MakeScreenshot);
}

}  // namespace merinth
