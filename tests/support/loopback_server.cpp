/*
 * Answers HTTP requests on loopback from one background thread, which accepts connections until
 * the destructor shuts the listener down.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace merinth {

LoopbackServer::LoopbackServer(Reply reply) : reply(std::move(reply)), listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* untyped = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, untyped, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, untyped, &size) != 0)
        throw Failure("cannot listen on loopback");
    // The address was bound with port 0, so the system chose a free one. It is read back before
    // the thread starts.
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from accept, which then fails and ends the loop; without it join would wait
    // forever.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/", port);
}

void LoopbackServer::Serve() {
    std::vector<int> connections;
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        // Kept open until the end, so that a client of a silent server waits instead of seeing a
        // closed connection.
        connections.push_back(connection);
        ++requests;
        if (!reply.isSilent) Answer(connection);
    }
    for (int connection : connections) close(connection);
}

void LoopbackServer::Answer(int connection) const {
    char request[4096];
    if (recv(connection, request, sizeof request, 0) <= 0) return;
    std::string text =
        fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n", reply.status, reply.body.size());
    for (const std::string& header : reply.headers) text += header + "\r\n";
    text += "\r\n" + reply.body;
    // Without MSG_NOSIGNAL, a client that has already hung up would end the whole test process
    // with SIGPIPE.
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace merinth
