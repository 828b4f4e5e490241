/*
 * Listens on a loopback socket and answers HTTP requests with whatever the test's script returns.
 * One thread accepts connections and gives each its own thread, which reads a single request,
 * records it, calls the script and sends the reply. The record is shared with the test under a
 * mutex, while an atomic flag tells the threads to stop. Waits are cut into short slices so that
 * the destructor, which joins every thread, is not held up by an idle client or a slow reply.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A web server of the test's own on a loopback address and a free port that answers each
/// request as the test scripts it: a calendar server that lies, sends too much, too slowly,
/// or points elsewhere. Records every request it received.
class HostileServer
{
public:
    struct Request
    {
        std::string method;
        std::string path;
        /// The header lines as received, each without its line end.
        std::vector<std::string> headers;
        std::string body;

        // Compares the start of the line, case included: "Depth:" finds "Depth: 1" but not "depth:
        // 1".
        bool HasHeader(const std::string& start) const
        {
            for (const std::string& header : headers)
                if (header.compare(0, start.size(), start) == 0)
                    return true;
            return false;
        }
    };

    struct Reply
    {
        int status = 200;
        /// Header lines, each ending in "\r\n".
        std::string headers;
        std::string body;
        /// The body sent this many times (a huge answer without holding it).
        size_t repeat = 1;
        /// Sent a byte at a time, this long apart.
        std::chrono::milliseconds pause{0};
    };

    using Script = std::function<Reply(const Request&)>;

    // The address must be dotted IPv4, as it is parsed for AF_INET. The script is called on
    // connection threads, possibly several at once, so state it shares with the test needs its own
    // protection.
    explicit HostileServer(Script answer, const char* address = "127.0.0.1")
        : script(std::move(answer)), host(address)
    {
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Zeroed, so the port is 0 and the system picks a free one; getsockname below reads back
        // which.
        sockaddr_in where{};
        where.sin_family = AF_INET;
        inet_pton(AF_INET, address, &where.sin_addr);
        const int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // On failure no thread is started and the port stays 0, which a test can see in Url.
        if (bind(listener, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
            listen(listener, 16) != 0)
            return;
        socklen_t length = sizeof where;
        getsockname(listener, reinterpret_cast<sockaddr*>(&where), &length);
        port = ntohs(where.sin_port);
        // Started last, when the listener and port are set; neither changes while the thread runs.
        acceptor = std::thread([this] { Accept(); });
    }

    ~HostileServer()
    {
        // The order matters. Once the acceptor is joined nothing polls the listener or adds to the
        // connections, so the one can be closed and the other walked without a lock.
        stopping = true;
        if (acceptor.joinable())
            acceptor.join();
        close(listener);
        for (std::thread& connection : connections)
            connection.join();
    }

    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    std::string Url(const std::string& path = "/") const
    {
        return "http://" + host + ":" + std::to_string(port) + path;
    }

    std::vector<Request> Received() const
    {
        // Returns a copy, so the caller can go through it while further requests are being
        // recorded.
        const std::lock_guard<std::mutex> guard(lock);
        return received;
    }

private:
    void Accept()
    {
        while (!stopping)
        {
            pollfd waiting{listener, POLLIN, 0};
            // Wakes at least every 50 ms to look at the stop flag, as a plain accept could block
            // for good.
            if (poll(&waiting, 1, 50) <= 0)
                continue;
            const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0)
                connections.emplace_back([this, client] { Serve(client); });
        }
    }

    // Reads until `end` is in `text` or the peer is gone; false when gone first.
    bool ReadUntil(int client, std::string& text, const std::string& end, size_t count = 0)
    {
        char buffer[65536];
        // A nonzero count replaces the marker: reading then goes on until the text holds that many
        // bytes, including those it held at the start.
        while (count ? text.size() < count : text.find(end) == std::string::npos)
        {
            pollfd waiting{client, POLLIN, 0};
            if (stopping || poll(&waiting, 1, 50) < 0)
                return false;
            // A timeout leaves revents at 0 and polls again. A hang-up goes on to recv, which
            // delivers what is left and then reports the end.
            if (!(waiting.revents & (POLLIN | POLLHUP)))
                continue;
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                return false;
            text.append(buffer, static_cast<size_t>(got));
        }
        return true;
    }

    bool SendAll(int client, const char* data, size_t size)
    {
        while (size > 0 && !stopping)
        {
            // MSG_NOSIGNAL turns a client that hung up into an error return; the default would be
            // a SIGPIPE that ends the test program. A send may take only part of the data, hence
            // the loop.
            const ssize_t sent = send(client, data, size, MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            data += sent;
            size -= static_cast<size_t>(sent);
        }
        return size == 0;
    }

    void Serve(int client)
    {
        std::string text;
        // One request a connection: every answer closes it.
        if (ReadUntil(client, text, "\r\n\r\n"))
        {
            const size_t headEnd = text.find("\r\n\r\n");
            Request request;
            std::vector<std::string> lines;
            // The last line ends where the blank line begins. In "GET / HTTP/1.1\r\nHost:
            // x\r\n\r\n" headEnd is 23: the lines start at 0 and 16, and the next start, 25, ends
            // the loop.
            for (size_t start = 0; start < headEnd;)
            {
                const size_t end = text.find("\r\n", start);
                lines.push_back(text.substr(start, end - start));
                start = end + 2;
            }
            const std::string& first = lines.front();
            // "GET /dav/ HTTP/1.1" gives the method "GET" and the path "/dav/".
            request.method = first.substr(0, first.find(' '));
            request.path = first.substr(first.find(' ') + 1);
            request.path = request.path.substr(0, request.path.find(' '));
            request.headers.assign(lines.begin() + 1, lines.end());
            size_t length = 0;
            for (const std::string& header : request.headers)
                if (header.compare(0, 15, "Content-Length:") == 0 ||
                    header.compare(0, 15, "content-length:") == 0)
                    length = std::stoul(header.substr(15));
            // The read that found the blank line may have brought part of the body along, so
            // reading goes on from those bytes.
            std::string body = text.substr(headEnd + 4);
            if (ReadUntil(client, body, std::string(), length))
            {
                request.body = body;
                {
                    // Recorded before the reply goes out, so a client that has its answer finds
                    // the request in Received. The lock is released before the script runs, which
                    // lets the script call Received itself.
                    const std::lock_guard<std::mutex> guard(lock);
                    received.push_back(request);
                }
                Answer(client, script(request));
            }
        }
        close(client);
    }

    void Answer(int client, const Reply& reply)
    {
        // The length covers all repeats: a body of 1000 bytes sent 3 times is announced as 3000.
        // The script's header lines come before the blank line that ends the head.
        const std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                                 " Scripted\r\nConnection: close\r\nContent-Length: " +
                                 std::to_string(reply.body.size() * reply.repeat) + "\r\n" +
                                 reply.headers + "\r\n";
        if (!SendAll(client, head.data(), head.size()))
            return;
        for (size_t i = 0; i < reply.repeat; ++i)
        {
            if (reply.pause.count() == 0)
            {
                if (!SendAll(client, reply.body.data(), reply.body.size()))
                    return;
                continue;
            }
            for (const char c : reply.body)
            {
                if (!SendAll(client, &c, 1))
                    return;
                // Sleeps in steps of 10 ms to notice a stop early, so a pause is rounded up: 25 ms
                // becomes three steps, 30 ms.
                for (auto waited = std::chrono::milliseconds(0); waited < reply.pause && !stopping;
                     waited += std::chrono::milliseconds(10))
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }

    Script script;
    std::string host;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::thread acceptor;
    // Grows only on the acceptor's thread; finished threads stay here until the destructor joins
    // them.
    std::vector<std::thread> connections;
    mutable std::mutex lock;
    std::vector<Request> received;
};
