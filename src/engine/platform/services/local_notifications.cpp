/*
 * Holds the registered channels and the sent notifications as JSON values in memory and mirrors
 * them to one file. The methods that change them only set a flag, and LateUpdate writes the whole
 * file when the flag is set, so many changes in one frame cost a single write. Both values start
 * empty, so the first write of a run replaces what an earlier run left.
 */
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/platform/services/notification_service.h"
#include "engine/scene/declare.h"

namespace merinth {

/// Keeps the channels and the schedule in notifications.json. Nothing shows them, so it needs nobody's permission.
class LocalNotifications : public NotificationService {
public:
    void Initialize() override {}
    void CancelAll() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const Notification& notification) override;
    // Granted at once, without asking the player. Until this is called the status stays Pending,
    // though Send does not look at it.
    void RequestPermission() override { permission = Permission::Allowed; }
    Permission PermissionStatus() const override { return permission; }

private:
    void LateUpdate() override;

    Json channels = Json::object();
    Json scheduled = Json::array();
    Permission permission = Permission::Pending;
    bool hasChanged = false;
};

COMPONENT(LocalNotifications, NotificationService) {}

void LocalNotifications::CancelAll() {
    // Only the schedule is emptied; the channels stay registered.
    scheduled.clear();
    hasChanged = true;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Keyed by the id, so registering an id again overwrites its entry instead of adding a second
    // one.
    channels[channel.id] = {
        {"name", channel.name}, {"description", channel.description}, {"importance", ToText(channel.importance)}};
    hasChanged = true;
}

void LocalNotifications::Send(const Notification& notification) {
    scheduled.push_back({{"channel", notification.channelId},
                         {"title", notification.title},
                         {"text", notification.text},
                         {"smallIcon", notification.smallIcon},
                         {"largeIcon", notification.largeIcon},
                         {"time", IsoDateText(notification.deliveryTime)},
                         {"number", notification.number},
                         {"autoCancel", notification.autoCancel}});
    hasChanged = true;
}

void LocalNotifications::LateUpdate() {
    // The exchange lowers the flag as it reads it, so a frame without changes writes nothing.
    if (!std::exchange(hasChanged, false)) return;
    const Json file{{"channels", channels}, {"scheduled", scheduled}};
    Files::Replace(Files::DataFolder() / "notifications.json", JsonText(file, /*indent=*/2));
}

}  // namespace merinth
