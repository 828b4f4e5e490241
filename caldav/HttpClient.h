#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct HttpRequest
{
    std::string method;
    std::string url;
    /// "Name: value" lines.
    std::vector<std::string> headers;
    std::string body;
};

struct HttpResponse
{
    enum class Failure
    {
        None,
        /// No connection: the name does not resolve, nothing listens, a timeout.
        Unreachable,
        /// The server's certificate is not trusted.
        Certificate,
        /// Plain http to another computer, or not an http(s) address: never sent.
        Refused,
        Cancelled,
        /// The answer went past the size allowed (the rest was not read).
        TooLarge,
        /// The answer came slower than a working server sends.
        TooSlow,
        Other
    };
    Failure failure = Failure::None;
    /// What went wrong before an answer, in libcurl's words.
    std::string error;
    long status = 0;
    /// Header names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
};

/// Whether a request may go to `url`: https anywhere (with the system's certificates), plain
/// http only to this computer, where the password does not cross a network.
bool IsAllowedUrl(const std::string& url, std::string& why);

/// "scheme://host:port" of an address, the port written out; empty for no http(s) address.
std::string OriginOf(const std::string& url);

/// Whether a text may stand in a request header: no control characters, so no line break
/// that would start a header of its own.
bool IsHeaderSafe(const std::string& text);

/// How far a server's answer may go. A calendar of years of trainings is far below these.
struct HttpLimits
{
    long connectSeconds = 10;
    long requestSeconds = 60;
    size_t answerBytes = 16u << 20;
    /// An answer slower than this many bytes a second for `slowSeconds` is given up.
    long slowBytesPerSecond = 64;
    long slowSeconds = 20;
};

/// HTTP requests through libcurl with the user's name and password (never logged, never on a
/// command line), all to one origin: the first request's, or the one it is limited to; a
/// request elsewhere is refused unsent, so a server's answer cannot lead the password away.
/// The password goes with the first request (Basic), so nothing is sent twice, unless the
/// server asks for Digest. Counts what it sent, by method.
class HttpClient
{
public:
    HttpClient(std::string user, std::string password);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpResponse Send(const HttpRequest& request);
    /// Another client with the same name, password, origin, limits and stop flag, for a
    /// connection of its own.
    std::unique_ptr<HttpClient> Twin() const;
    /// Requests only to the origin of `url` from now on.
    void LimitTo(const std::string& url) { origin = OriginOf(url); }

    /// Set from another thread to stop the request under way and refuse further ones.
    std::atomic<bool> cancelled{false};
    /// A flag of its owner's with the same effect, for a client living on a thread.
    std::shared_ptr<std::atomic<bool>> cancelledBy;
    /// Requests sent, by method.
    std::map<std::string, int> sent;
    HttpLimits limits;

private:
    HttpResponse SendOnce(const HttpRequest& request);

    std::string user;
    std::string password;
    std::string origin;
    /// The server asked for Digest: its challenge first, then the answer.
    bool digest = false;
    void* curl = nullptr;
};
