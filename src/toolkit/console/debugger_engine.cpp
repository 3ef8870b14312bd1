/*
 * Links the log to the console panel and runs the floating button that opens it. StartDebugger
 * subscribes and puts the button at its stored place; from then on lines go through Receive to the
 * panel until StopDebugger drops the subscription. The button's own component turns pointer events
 * into calls on the engine, which moves the button and stores its place when a drag ends.
 */
#include "toolkit/console/debugger_engine.h"

#include "engine/core/stack_trace.h"
#include "engine/platform/settings.h"
#include "engine/scene/declare.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/console/debugger_panel.h"

namespace merinth {

COMPONENT(DebuggerEngine, Component) {
    FIELDS(initializeOnStart, showPanelExtraButton, panel);
    OPERATIONS(StartDebugger, StopDebugger, OnExtraOpenButtonClick, OnExtraOpenButtonDragBegin,
               OnExtraOpenButtonDragEnd);
}

/// Passes the floating button's clicks and drags to the console above it.
class DebuggerExtraButton : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent&) override { Engine().OnExtraOpenButtonClick(); }
    bool WantsDrag(const PointerEvent&) const override { return true; }
    void OnDragBegin(const PointerEvent&) override { Engine().OnExtraOpenButtonDragBegin(); }
    void OnDrag(const PointerEvent& event) override {
        // Both pointer positions are converted before the engine moves the button, so they share
        // one origin and their difference is the pure movement.
        const Vec2 before = ScreenToLocal(GetNode(), event.position - event.delta);
        Engine().OnExtraOpenButtonDragProcess(ScreenToLocal(GetNode(), event.position) - before);
    }
    void OnDragEnd(const PointerEvent&) override { Engine().OnExtraOpenButtonDragEnd(); }

private:
    DebuggerEngine& Engine() const { return *GetNode().GetInParents<DebuggerEngine>(); }
};

COMPONENT(DebuggerExtraButton, Component) {}

namespace {

constexpr const char* kButtonX = "velm_debugger_extra_button_pos_x";
constexpr const char* kButtonY = "velm_debugger_extra_button_pos_y";
constexpr Vec2 kFirstButtonPlace{100, -100};

}  // namespace

void DebuggerEngine::StartDebugger() {
    // Holding this handle marks the console as on: IsStarted tests it, and StopDebugger ends the
    // flow by emptying it.
    subscription = Log::Subscribe([this](Log::Kind kind, std::string_view message) { Receive(kind, message); });
    SetActive("CANVAS", true);
    ExtraButton().SetActive(showPanelExtraButton);
    ExtraButton().localPosition = {Settings::GetFloat(kButtonX, kFirstButtonPlace.x),
                                   Settings::GetFloat(kButtonY, kFirstButtonPlace.y), 0};
}

void DebuggerEngine::StopDebugger() {
    subscription = {};
    SetActive("CANVAS", false);
}

void DebuggerEngine::OnExtraOpenButtonClick() {
    // Ignores the click that ends a drag, provided it arrives before OnExtraOpenButtonDragEnd
    // clears the flag.
    if (_extraButtonDragProcess) return;
    panel->ShowPanel();
    // The panel shows this mark when an error is listed; opening the panel counts as having seen
    // it.
    ExtraButton().At("error_indicator").Hide();
}

void DebuggerEngine::OnExtraOpenButtonDragBegin() {
    _extraButtonDragProcess = true;
}

void DebuggerEngine::OnExtraOpenButtonDragProcess(Vec2 movement) {
    ExtraButton().localPosition += Vec3(movement, 0);
}

void DebuggerEngine::OnExtraOpenButtonDragEnd() {
    _extraButtonDragProcess = false;
    Settings::SetFloat(kButtonX, ExtraButton().localPosition.x);
    Settings::SetFloat(kButtonY, ExtraButton().localPosition.y);
}

void DebuggerEngine::Start() {
    if (initializeOnStart) StartDebugger();
}

void DebuggerEngine::Receive(Log::Kind kind, std::string_view message) {
    // A stack trace is gathered only from Error upwards; lower kinds pass an empty one. Without a
    // panel the line is dropped.
    if (panel) panel->AddConsoleLogFab(message, kind >= Log::Kind::Error ? StackTrace() : "", kind);
}

}  // namespace merinth
