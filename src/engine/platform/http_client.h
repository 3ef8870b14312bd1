#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/http.h"

namespace merinth {

/// What is known of one request so far.
struct HttpTransfer {
    HttpRequest::Result result = HttpRequest::Result::InProgress;
    std::string body, error;
    /// By their names in lower case.
    std::map<std::string, std::string> headers;
};

/// Carries the requests along.
class HttpClient {
public:
    /// A simulated client reaches loopback alone, and gives a new request a moment of real time, since virtual
    /// seconds pass faster than any server answers.
    explicit HttpClient(bool isSimulated) : isSimulated(isSimulated) {}
    HttpClient(const HttpClient&) = delete;
    ~HttpClient();

    std::shared_ptr<HttpTransfer> Get(const std::string& url);
    void Poll();

private:
    struct Running {
        void* handle;
        std::shared_ptr<HttpTransfer> transfer;
    };

    void Pump();
    void Close(const Running& request);

    bool isSimulated;
    bool hasNewRequest = false;
    void* multi = nullptr;
    std::vector<Running> running;
};

bool IsWebAddress(std::string_view url);

}  // namespace merinth
