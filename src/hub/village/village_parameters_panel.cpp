#include "engine/scene/declare.h"

namespace merinth {

/// A page that tells what the village is for.
class Hub_VillageParametersPanel : public Component {
public:
    void ShowPanel() { GetNode().Show(); }
    void HidePanel() { GetNode().Hide(); }
};

COMPONENT(Hub_VillageParametersPanel, Component) {
    OPERATIONS(ShowPanel, HidePanel);
}

}  // namespace merinth
