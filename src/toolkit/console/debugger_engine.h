#pragma once

#include "engine/scene/component.h"

namespace merinth {

class DebuggerPanel;

/// The testers' console. While it is on, every line of the log passes to its panel.
class DebuggerEngine : public Component {
public:
    void StartDebugger();
    void StopDebugger();
    /// Whether it is on, and so passes the log to its panel.
    bool IsStarted() const { return subscription != nullptr; }

    /// Opens the panel, unless the button is being dragged.
    void OnExtraOpenButtonClick();
    void OnExtraOpenButtonDragBegin();
    /// `movement` is in canvas units.
    void OnExtraOpenButtonDragProcess(Vec2 movement);
    /// Keeps the place for the next run.
    void OnExtraOpenButtonDragEnd();

    bool initializeOnStart = false;
    bool showPanelExtraButton = true;
    Ref<DebuggerPanel> panel;

private:
    void Start() override;
    void Receive(Log::Kind kind, std::string_view message);
    Node& ExtraButton() const { return At("CANVAS/ExtraOpenButton"); }

    Log::Subscription subscription;
    bool _extraButtonDragProcess = false;
};

}  // namespace merinth
