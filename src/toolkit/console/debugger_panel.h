#pragma once

#include "engine/ui/text.h"

namespace merinth {

class DebuggerConsoleLogFab;

/// The console's list of the latest log lines, with its filters and its detail area.
class DebuggerPanel : public Component {
public:
    void ShowPanel();
    /// Hidden, the floating button is transparent but still takes presses.
    void HidePanel(bool hideExtraButton);
    void OnClickPressHideButton();
    void OnClickReleaseHideButton();

    void AddConsoleLogFab(std::string_view message, std::string stackTrace, Log::Kind kind);
    /// "common", "warning" or "error"; its button is a Switcher, which shows the state.
    void SwitchShowLogType(std::string_view name);
    void Console_ClearContent();
    void ClickCopyStackTrace();
    void Console_ExpandStackTrace();

    Ref<Node> consolePanel;
    Ref<Node> consoleContent;
    Ref<Text> detailText;
    Ref<DebuggerConsoleLogFab> consoleLogFab;
    Ref<Node> extraOpenButton;
    int maxConsoleLines = 30;
    bool consoleShowCommonLog = true;
    bool consoleShowWarningLog = false;
    bool consoleShowErrorLog = true;

private:
    struct Filter {
        std::string_view name;
        std::string_view button;
        bool DebuggerPanel::*isOn;
    };
    /// In the order of Log::Kind; exceptions count as errors.
    static const std::array<Filter, 3> kFilters;

    Node& ButtonOf(const Filter& filter) const;
    DebuggerConsoleLogFab& NextEntry();

    RoutineHandle longHidePress;
};

}  // namespace merinth
