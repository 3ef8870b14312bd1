/*
 * Shows log lines as a capped list of rows, with a switch and a counter for each kind.
 * AddConsoleLogFab picks the filter, raises its counter and fills the row that NextEntry creates
 * or recycles. The hide button works by press length: a short press hides the panel, a long one
 * the floating button's parts as well.
 */
#include "toolkit/console/debugger_panel.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget.h"
#include "toolkit/console/debugger_console_log_fab.h"

namespace merinth {

COMPONENT(DebuggerPanel, Component) {
    FIELDS(consolePanel, consoleContent, detailText, consoleLogFab, extraOpenButton, maxConsoleLines,
           consoleShowCommonLog, consoleShowWarningLog, consoleShowErrorLog);
    OPERATIONS(ShowPanel, HidePanel, SwitchShowLogType, Console_ClearContent, ClickCopyStackTrace,
               Console_ExpandStackTrace);
}

/// Tells the panel above it when its hide button goes down and comes up.
class DebuggerHideButton : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override { Panel().OnClickPressHideButton(); }
    void OnPointerUp(const PointerEvent&) override { Panel().OnClickReleaseHideButton(); }

private:
    DebuggerPanel& Panel() const { return *GetNode().GetInParents<DebuggerPanel>(); }
};

COMPONENT(DebuggerHideButton, Component) {}

constexpr float kLongPress = 1;
constexpr float kLowDetail = 210;
constexpr float kHighDetail = 450;

// Indexed by the value of Log::Kind, so the order here must match that enumeration.
const std::array<DebuggerPanel::Filter, 3> DebuggerPanel::kFilters{{
    {"common", "ButtonCommon", &DebuggerPanel::consoleShowCommonLog},
    {"warning", "ButtonWarning", &DebuggerPanel::consoleShowWarningLog},
    {"error", "ButtonError", &DebuggerPanel::consoleShowErrorLog},
}};

void DebuggerPanel::ShowPanel() {
    consolePanel->Show();
}

void DebuggerPanel::HidePanel(bool hideExtraButton) {
    consolePanel->Hide();
    // Its parts fade, not the button itself: a faded element takes no presses.
    for (const auto& part : extraOpenButton->ChildrenWith<CanvasGroup>()) part->alpha = hideExtraButton ? 0 : 1;
}

void DebuggerPanel::OnClickPressHideButton() {
    longHidePress = AfterReal(kLongPress, [this] { HidePanel(/*hideExtraButton=*/true); });
}

void DebuggerPanel::OnClickReleaseHideButton() {
    // After a long press has fired there is nothing left to do; going on would set the button's
    // parts back to visible.
    if (!longHidePress) return;
    Stop(longHidePress);
    HidePanel(/*hideExtraButton=*/false);
}

void DebuggerPanel::AddConsoleLogFab(std::string_view message, std::string stackTrace, Log::Kind kind) {
    // Kinds above Error share its filter, which also keeps the index inside the table.
    kind = std::min(kind, Log::Kind::Error);
    const Filter& filter = kFilters[static_cast<size_t>(kind)];
    // A line that is filtered out is neither counted nor kept, so switching its kind on later does
    // not bring it back.
    if (!(this->*filter.isOn)) return;
    if (kind == Log::Kind::Error) extraOpenButton->At("error_indicator").Show();

    const Node& button = ButtonOf(filter);
    // The label's text is the counter itself. Text that is no number counts as 0, and the sum
    // stops at the type's limit instead of overflowing.
    SetText(button, "_count", SaturatingAdd(ParseInt(GetText(button, "_count")).value_or(0), 1));
    NextEntry().Fill(message, std::move(stackTrace), kind);
}

void DebuggerPanel::SwitchShowLogType(std::string_view name) {
    const auto filter = std::ranges::find(kFilters, name, &Filter::name);
    if (filter == kFilters.end()) return;
    bool& isOn = this->*filter->isOn;
    isOn = !isOn;
    // Affects later lines only; rows already listed stay.
    ButtonOf(*filter).At("active").SetActive(isOn);
}

void DebuggerPanel::Console_ClearContent() {
    consoleContent->DestroyChildren();
    for (const Filter& filter : kFilters) SetText(ButtonOf(filter), "_count", 0);
    detailText->text = "---";
}

void DebuggerPanel::ClickCopyStackTrace() {
    Device::SetClipboard(detailText->text);
}

void DebuggerPanel::Console_ExpandStackTrace() {
    Node& area = detailText->At("..");
    float& height = area.Require<RectTransform>().size.y;
    // Any height other than the low one becomes low: 210 turns to 450, while 450 or 300 turns to
    // 210.
    height = height == kLowDetail ? kHighDetail : kLowDetail;
    area.At("ButtonExpand/Icon").SetActive(height == kLowDetail);
    area.At("ButtonExpand/Icon2").SetActive(height == kHighDetail);
}

Node& DebuggerPanel::ButtonOf(const Filter& filter) const {
    return consolePanel->At("Header/LogTypeSwitcher").At(filter.button);
}

DebuggerConsoleLogFab& DebuggerPanel::NextEntry() {
    // Recycling needs a row to take, so `maxConsoleLines` must be at least 1.
    if (consoleContent->ChildCount() < maxConsoleLines) {
        DebuggerConsoleLogFab& entry = Instantiate(*consoleLogFab, consoleContent);
        entry.debuggerPanel = this;
        return entry;
    }
    Node& oldest = consoleContent->Child(0);
    // Moving the reused row to the end keeps the list in order of arrival, so child 0 is again the
    // oldest next time.
    oldest.SetSiblingIndex(consoleContent->ChildCount());
    return oldest.Require<DebuggerConsoleLogFab>();
}

}  // namespace merinth
