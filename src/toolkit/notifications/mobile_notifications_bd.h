#pragma once

#include "engine/scene/component.h"
#include "toolkit/localisation/text_table.h"

namespace merinth {

struct MobileNotificationChannel {
    std::string channelName;
};

/// A reminder that falls due a fixed time after the game's latest start.
struct MobileNotification {
    std::string ident;
    bool createAfterNotificationsEngineInitialized = false;
    std::string channel;
    /// -1: the game's name.
    TextId localizTitle;
    TextId localizText;
    double nowAddDays = 0;
    double nowAddHours = 0;
    double nowAddMinutes = 0;

    std::string GetTitle() const;
    std::string GetText() const;
    DateTime CreateDateTimeForAutoInitialize() const;
};

/// The game's notification channels and reminders.
class MobileNotificationsBD : public Component {
public:
    std::vector<MobileNotificationChannel> channels;
    std::vector<MobileNotification> notifications;
};

}  // namespace merinth
