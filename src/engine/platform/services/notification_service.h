/*
 * Declares the data and the interface for scheduling reminders on the device. A channel is
 * registered first, and each notification then refers to it by its id, with a delivery time of its
 * own. Permission is asked for in one call and read in another, since the answer may still be
 * pending.
 */
#pragma once

#include "engine/scene/component.h"

namespace merinth {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    // The id of a NotificationChannel, held as plain text: nothing in this type checks that such a
    // channel exists.
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime deliveryTime;
    int number = 0;
    bool autoCancel = false;
};

/// The device's schedule of reminders.
class NotificationService : public Component {
public:
    enum class Permission { Pending, Allowed, Denied };

    virtual void Initialize() = 0;
    /// Those scheduled and those shown.
    virtual void CancelAll() = 0;
    /// Replaces a channel of the same id.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const Notification& notification) = 0;
    virtual void RequestPermission() = 0;
    virtual Permission PermissionStatus() const = 0;
};

}  // namespace merinth
