/*
 * A request is a view of an HttpTransfer that it shares with the platform's HttpClient. The
 * getters never wait; they show what the client has stored so far, and the client moves on when
 * the platform polls it.
 */
#include "engine/platform/http.h"

#include "engine/core/text.h"
#include "engine/platform/platform.h"

namespace merinth {

HttpRequest::HttpRequest(const std::string& url) : transfer(Platform::Current().http.Get(url)) {}

HttpRequest::Result HttpRequest::GetResult() const {
    return transfer->result;
}
const std::string& HttpRequest::Text() const {
    return transfer->body;
}
const std::string& HttpRequest::Error() const {
    return transfer->error;
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    const auto found = transfer->headers.find(ToLower(name));
    return found == transfer->headers.end() ? std::nullopt : std::optional(found->second);
}

// An address given in the options wins even when it is empty; the configured one serves only when
// none was given.
std::string Http::DataUrl(std::string_view configured) {
    return Platform::Current().options.dataUrl.value_or(std::string(configured));
}

std::string Http::DateUrl(std::string_view configured) {
    return Platform::Current().options.dateUrl.value_or(std::string(configured));
}

}  // namespace merinth
