#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// A store's sign-in, with its achievements and leaderboard screens.
class GameServices : public Component {
public:
    enum class SignInStatus { Success, Canceled, Unavailable };

    virtual void SignIn(std::function<void(SignInStatus)> onAnswer) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard() = 0;
};

}  // namespace merinth
