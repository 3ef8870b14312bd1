#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace merinth {

/// A web server on this machine that gives every request the same reply.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        /// Each such as "Date: Mon, 01 Mar 2027 12:00:00 GMT".
        std::vector<std::string> headers;
        /// Takes the request and never answers.
        bool isSilent = false;
    };

    explicit LoopbackServer(Reply reply);
    ~LoopbackServer();

    std::string Url() const;
    int Requests() const { return requests; }

private:
    void Serve();
    void Answer(int connection) const;

    const Reply reply;
    int listener;
    int port = 0;
    std::atomic<int> requests = 0;
    std::thread thread;
};

}  // namespace merinth
