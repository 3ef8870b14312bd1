/*
 * Carries GET requests on one libcurl multi handle, a little in each frame. Get starts a transfer
 * and hands out its HttpTransfer, Poll lets libcurl work, and Pump stores the outcomes and closes
 * what is over. The transfer is shared: the client writes it, the caller reads it, and its use
 * count tells the client when the caller has lost interest.
 */
#include "engine/platform/http_client.h"

#include <curl/curl.h>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace merinth {
namespace {

using Result = HttpRequest::Result;

// 4,194,304 bytes, counted after decompression, because libcurl passes decoded data to TakeBody.
constexpr size_t kLargestReply = 4 << 20;
constexpr long kMostRedirects = 5;
constexpr long kFirstErrorStatus = 400;
constexpr std::chrono::milliseconds kSimulatedPatience{3000};
constexpr int kPollMilliseconds = 10;

// Returning less than count makes libcurl stop with CURLE_WRITE_ERROR, which Conclude reports as a
// reply that is too large.
size_t TakeBody(char* bytes, size_t, size_t count, HttpTransfer* transfer) {
    if (transfer->body.size() + count > kLargestReply) return 0;
    transfer->body.append(bytes, count);
    return count;
}

// The address is parsed, not searched, so a longer host name that merely begins with "localhost"
// does not pass, while a port or path makes no difference. An address that cannot be parsed leaves
// the name empty and counts as not loopback.
bool IsLoopback(const std::string& url) {
    CURLU* parts = curl_url();
    char* host = nullptr;
    if (curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) curl_url_get(parts, CURLUPART_HOST, &host, 0);
    const std::string name = host ? host : "";
    curl_free(host);
    curl_url_cleanup(parts);
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

CURL* MakeHandle(const std::string& url, HttpTransfer& transfer, bool staysOnHost) {
    CURL* handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect could lead away from the host that Get has checked. When it is not followed, a
    // 302 is the final reply and, being below 400, a success.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, staysOnHost ? 0L : 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    if (staysOnHost) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a request would hold the frame until its name lookup ends.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Merinth");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, TakeBody);
    // libcurl keeps this bare pointer, so the transfer has to outlive the handle; the shared
    // pointer in Running sees to that.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    return handle;
}

void Conclude(CURL* handle, CURLcode code, HttpTransfer& transfer) {
    // Headers are kept for failed requests too. The -1 picks the last reply after redirects, and
    // of several headers with one name the last stays.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(handle, CURLH_HEADER, -1, header));)
        transfer.headers[ToLower(header->name)] = header->value;
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);

    if (code != CURLE_OK) {
        const bool isBadData = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING;
        transfer.result = isBadData ? Result::DataProcessingError : Result::ConnectionError;
        transfer.error = code == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(code);
    } else if (status >= kFirstErrorStatus) {
        transfer.result = Result::ProtocolError;
        transfer.error = fmt::format("HTTP {}", status);
    } else {
        transfer.result = Result::Success;
    }
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// Each easy handle leaves the multi handle before that is freed. Without a single Get there is
// neither.
HttpClient::~HttpClient() {
    for (const Running& request : running) Close(request);
    if (multi) curl_multi_cleanup(multi);
}

std::shared_ptr<HttpTransfer> HttpClient::Get(const std::string& url) {
    auto transfer = std::make_shared<HttpTransfer>();
    // A refused request never enters running; the caller gets a transfer that is already finished.
    if (!IsWebAddress(url) || (isSimulated && !IsLoopback(url))) {
        transfer->result = Result::ConnectionError;
        transfer->error = url.empty() ? "No address" : "Cannot reach " + url;
        return transfer;
    }
    if (!multi) multi = curl_multi_init();
    running.push_back({MakeHandle(url, *transfer, /*staysOnHost=*/isSimulated), transfer});
    curl_multi_add_handle(multi, running.back().handle);
    hasNewRequest = true;
    return transfer;
}

void HttpClient::Poll() {
    if (running.empty()) return;
    Pump();
    // The flag is cleared as it is read, so a new request makes one frame wait, for at most three
    // seconds. What is still running then goes on in later frames without a wait.
    if (!std::exchange(hasNewRequest, false) || !isSimulated) return;
    const auto end = std::chrono::steady_clock::now() + kSimulatedPatience;
    while (!running.empty() && std::chrono::steady_clock::now() < end) {
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        Pump();
    }
}

void HttpClient::Pump() {
    int unused = 0;
    curl_multi_perform(multi, &unused);
    while (const CURLMsg* message = curl_multi_info_read(multi, &unused)) {
        // The message belongs to libcurl and dies when its handle is removed, so handles are
        // closed only after this loop.
        const auto request = std::ranges::find(running, message->easy_handle, &Running::handle);
        Conclude(request->handle, message->data.result, *request->transfer);
    }
    std::erase_if(running, [this](const Running& request) {
        // A count of 1 means that running holds the last reference: the caller has dropped the
        // request, so it is abandoned.
        const bool isOver = request.transfer->result != Result::InProgress || request.transfer.use_count() == 1;
        if (isOver) Close(request);
        return isOver;
    });
}

void HttpClient::Close(const Running& request) {
    curl_multi_remove_handle(multi, request.handle);
    curl_easy_cleanup(request.handle);
}

}  // namespace merinth
