/*
 * Opens addresses when content's bindings ask for it. One component just opens its URL; the other
 * also logs the visit under the game's name.
 */
#include "engine/platform/device.h"
#include "engine/scene/declare.h"
#include "toolkit/analytics/collect_analytics.h"
#include "toolkit/behaviours/open_url.h"

namespace merinth {

COMPONENT(OpenURL, Component) {
    FIELDS(URL);
    OPERATIONS(GoToURL);
}

void OpenURL::GoToURL() {
    Device::OpenUrl(URL);
}

/// A link to another game's store page. Without an address it hides itself.
class AnotherGame : public Component {
public:
    void GoToAnotherGame() {
        Device::OpenUrl(androidLink);
        CollectAnalytics::Instance()->LogEvent("Go To Another Game Android", "Game", GameName, false,
                                               CollectAnalytics::CollectType::Infinity);
    }

    std::string GameName;
    std::string androidLink;

private:
    void Start() override {
        // Only Start looks at the address, so setting a link later does not show the node again,
        // and clearing it does not hide it.
        if (androidLink.empty()) GetNode().Hide();
    }
};

COMPONENT(AnotherGame, Component) {
    FIELDS(GameName, androidLink);
    OPERATIONS(GoToAnotherGame);
}

}  // namespace merinth
