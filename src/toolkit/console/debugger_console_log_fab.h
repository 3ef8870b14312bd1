#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace merinth {

class DebuggerPanel;

/// One line of the console's list.
class DebuggerConsoleLogFab : public Component {
public:
    void Fill(std::string_view message, std::string trace, Log::Kind kind);
    /// Writes the whole message and its stack trace into the panel's detail area.
    void ShowDetail();

    Ref<Text> titleText;
    Ref<Text> timestampText;
    Ref<Image> backgroundImage;
    Ref<DebuggerPanel> debuggerPanel;
    Color consoleLogColorCommon{0.33f, 0.33f, 0.33f, 1};
    Color consoleLogColorWarning{0.4f, 0.4f, 0, 1};
    Color consoleLogColorError{0.4f, 0, 0, 1};

private:
    std::string logString;
    std::string stackTrace;
};

}  // namespace merinth
