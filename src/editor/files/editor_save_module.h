#pragma once

#include "engine/scene/component.h"
#include "engine/scene/content.h"

namespace merinth {

/// Writes the open level's files.
class EditorSaveModule : public Component {
public:
    /// Without a name it opens the save dialog. A failure is shown, and leaves the stored level as it was.
    void SaveLocalBuild(const std::string& name);
    /// Under the level's own name.
    void Save();
    Element CreateXmlData() const;

    Ref<Node> saveProcessPanel;
};

}  // namespace merinth
