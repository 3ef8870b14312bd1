#include "engine/platform/services/game_services.h"
#include "engine/scene/declare.h"

namespace merinth {

/// Signs in to the GameServices on its node. Nothing in the game depends on the answer.
class GooglePlayServicesManager : public Component {
public:
    void Initialize() {
        Require<GameServices>().SignIn([](auto status) { Log::Info("[GPS] Authenticate Result: {}", ToText(status)); });
    }
    void ShowAchievementsUiPanel() { Require<GameServices>().ShowAchievements(); }
    void ShowLeaderboardUiPanel() { Require<GameServices>().ShowLeaderboard(); }

    bool autoInitialize = true;

private:
    void Start() override {
        if (autoInitialize) Initialize();
    }
};

COMPONENT(GooglePlayServicesManager, Component) {
    FIELDS(autoInitialize);
    OPERATIONS(Initialize, ShowAchievementsUiPanel, ShowLeaderboardUiPanel);
}

}  // namespace merinth
