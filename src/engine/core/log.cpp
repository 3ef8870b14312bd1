/*
 * Passes each line to standard error, if it is grave enough, and then to the subscribers, held
 * weakly so that dropping a Subscription ends it.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace merinth::Log {
namespace {

std::vector<std::weak_ptr<Subscriber>> subscribers;
Kind echoFrom = Kind::Warning;
bool isWriting = false;

}  // namespace

Subscription Subscribe(Subscriber subscriber) {
    std::erase_if(subscribers, [](const auto& entry) { return entry.expired(); });
    auto subscription = std::make_shared<Subscriber>(std::move(subscriber));
    subscribers.push_back(subscription);
    return subscription;
}

Kind SetEchoFrom(Kind least) {
    return std::exchange(echoFrom, least);
}

void Write(Kind kind, std::string_view line) {
    // Indexed by Kind, so the two must keep the same order.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "error: "};
    if (kind >= echoFrom) std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(kind)], line).c_str(), stderr);

    // A subscriber that logs must not hear itself.
    if (std::exchange(isWriting, true)) return;
    // A copy, because a subscriber may call Subscribe and change the list. The lock keeps a
    // subscriber alive during its call even if its Subscription is dropped meanwhile.
    for (const auto& entry : std::vector(subscribers))
        if (const Subscription subscriber = entry.lock()) (*subscriber)(kind, line);
    isWriting = false;
}

}  // namespace merinth::Log
