#pragma once

#include "engine/ui/widget.h"

namespace merinth {

enum class EditorMode { None, LandscapeEdit, ObjectsEdit };

/// A window of the editor. Its menu button, if it has one, is darkened while it shows.
class EditorWindow : public Widget {
public:
    virtual void ShowWindow();
    virtual void HideWindow();
    void SwitchWindow();

    Ref<Node> menuButton;

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
    /// For the level, landscape, objects and scenes windows, of which one shows at a time.
    void TakeOver(EditorMode mode) const;
};

/// A window that turns the hot keys off while it shows.
class EditorDialog : public EditorWindow {
public:
    void ShowWindow() final;
    void HideWindow() final;
};

}  // namespace merinth
