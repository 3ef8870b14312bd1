#include "engine/platform/services/game_services.h"
#include "engine/scene/declare.h"

namespace merinth {

/// The game services of a build that belongs to no store.
class LocalGameServices : public GameServices {
public:
    void SignIn(std::function<void(SignInStatus)> onAnswer) override { onAnswer(SignInStatus::Unavailable); }
    void ShowAchievements() override { Log::Info("[GameServices] there is no achievements screen without a store"); }
    void ShowLeaderboard() override { Log::Info("[GameServices] there is no leaderboard without a store"); }
};

COMPONENT(LocalGameServices, GameServices) {}

}  // namespace merinth
