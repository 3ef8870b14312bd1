#pragma once

#include "engine/scene/component.h"

namespace merinth {

class Text;

/// Lets the player spend an ad-skipper item in place of watching an advertisement.
class AdSkipperPanel : public Component {
public:
    void ShowAdSkipperPanel(std::function<void()> reward);
    void Click_Confirm();
    void Click_Cancel();

    Ref<Text> textItemName;
    Ref<Text> textItemCount;

private:
    std::function<void()> _actionEvent;
};

}  // namespace merinth
