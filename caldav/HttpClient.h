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

/// HTTP requests through libcurl with the user's name and password (never logged, never on a
/// command line). Counts what it sent, by method.
class HttpClient
{
public:
    HttpClient(std::string user, std::string password);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpResponse Send(const HttpRequest& request);
    /// Another client with the same name, password and stop flag, for a connection of its own.
    std::unique_ptr<HttpClient> Twin() const;

    /// Set from another thread to stop the request under way and refuse further ones.
    std::atomic<bool> cancelled{false};
    /// A flag of its owner's with the same effect, for a client living on a thread.
    std::shared_ptr<std::atomic<bool>> cancelledBy;
    /// Requests sent, by method.
    std::map<std::string, int> sent;

private:
    std::string user;
    std::string password;
    void* curl = nullptr;
};
