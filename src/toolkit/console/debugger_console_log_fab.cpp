/*
 * Fills one row of the console's list and writes its full text to the panel's detail area on
 * request. The panel reuses rows, so Fill must replace all that a row shows or stores.
 */
#include "toolkit/console/debugger_console_log_fab.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/scene/declare.h"
#include "toolkit/console/debugger_panel.h"

namespace merinth {

COMPONENT(DebuggerConsoleLogFab, Component) {
    FIELDS(titleText, timestampText, backgroundImage, consoleLogColorCommon, consoleLogColorWarning,
           consoleLogColorError);
    OPERATIONS(ShowDetail);
}

constexpr size_t kRuleLength = 59;

void DebuggerConsoleLogFab::Fill(std::string_view message, std::string trace, Log::Kind kind) {
    logString = message;
    stackTrace = std::move(trace);
    titleText->text = message;
    // The time is read while the row is being filled; the log line brings none of its own.
    timestampText->text = DateText(Device::LocalNow());
    backgroundImage->color = kind == Log::Kind::Info      ? consoleLogColorCommon
                             : kind == Log::Kind::Warning ? consoleLogColorWarning
                                                          : consoleLogColorError;
}

void DebuggerConsoleLogFab::ShowDetail() {
    // Needs `debuggerPanel`, which DebuggerPanel::NextEntry sets when it creates the row.
    debuggerPanel->detailText->text = fmt::format("{}\n{}\n{}", logString, std::string(kRuleLength, '-'), stackTrace);
}

}  // namespace merinth
