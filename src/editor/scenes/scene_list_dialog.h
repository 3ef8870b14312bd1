#pragma once

#include "editor/shell/editor_window.h"
#include "level/quests/game_scene.h"

namespace merinth {

/// A dialog with one row for each entry of one of a sub-scene's lists, in the same order.
class SceneListDialog : public EditorDialog {
public:
    void ShowFor(GameScene& edited);
    virtual void UpdateWindow() = 0;

    Ref<Node> content;
    Ref<GameScene> scene;

private:
    void OnShow() override;
};

}  // namespace merinth
