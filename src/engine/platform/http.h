#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace merinth {

struct HttpTransfer;

/// A GET that goes on between frames, and is abandoned when dropped:
///
///     HttpRequest request(url);
///     while (!request.IsDone()) co_await NextFrame();
///
/// An address that is empty, or neither http nor https, is a connection error at once.
class HttpRequest {
public:
    /// ProtocolError is a status of 400 or more; DataProcessingError a reply that is too large or undecodable.
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    explicit HttpRequest(const std::string& url);

    Result GetResult() const;
    bool IsDone() const { return GetResult() != Result::InProgress; }
    bool Succeeded() const { return GetResult() == Result::Success; }
    const std::string& Text() const;
    /// The name's case does not matter.
    std::optional<std::string> Header(std::string_view name) const;
    const std::string& Error() const;

private:
    std::shared_ptr<HttpTransfer> transfer;
};

/// The address to ask for the remote settings, or for the date: the game's own, unless the run was given another.
namespace Http {

std::string DataUrl(std::string_view configured);
std::string DateUrl(std::string_view configured);

}  // namespace Http
}  // namespace merinth
