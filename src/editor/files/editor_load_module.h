#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Replaces the open level by a stored one.
class EditorLoadModule : public Component {
public:
    /// A failure is shown, and leaves the open level as it was.
    void LoadLocalBuild(const std::string& name);
    /// Removes every sub-scene and empties the level's display names.
    void ResetToDefault();

    Ref<Node> loadProcessPanel;
};

}  // namespace merinth
