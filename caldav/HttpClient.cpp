/*
 * Sends HTTP requests over one libcurl handle per client, which keeps connections open between
 * requests. Send first turns down what must not go out (a cancelled client, a disallowed address,
 * another origin, an unfit header), then calls SendOnce, and calls it again when the server's
 * challenge asks for Digest. SendOnce sets up the handle and runs the transfer; CollectBody and
 * CollectHeader fill the response through Collected, Progress watches the stop flags, and
 * libcurl's result code becomes a Failure. The origin and the Digest choice last from one request
 * to the next.
 */
#include "caldav/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace
{
// Header lines kept of one answer: far more than any server sends.
constexpr size_t HeaderBytes = 64 * 1024;

bool IsLoopback(const std::string& host)
{
    if (host == "localhost" || host == "::1" || host == "[::1]")
        return true;
    // An address of 127.0.0.0/8, not a name that begins like one.
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

// What one transfer collects, within its bounds.
struct Collected
{
    HttpResponse& response;
    size_t answerBytes;
    size_t headerBytes = 0;
    bool tooLarge = false;
};

size_t CollectBody(char* data, size_t size, size_t count, void* context)
{
    Collected& collected = *static_cast<Collected*>(context);
    const size_t bytes = size * count;
    // Tested before appending, so the body never grows past answerBytes; an answer of just that
    // size still fits.
    if (collected.response.body.size() + bytes > collected.answerBytes)
    {
        // Returning less than given ends the transfer.
        collected.tooLarge = true;
        return 0;
    }
    collected.response.body.append(data, bytes);
    return bytes;
}

size_t CollectHeader(char* data, size_t size, size_t count, void* context)
{
    Collected& collected = *static_cast<Collected*>(context);
    const size_t bytes = size * count;
    collected.headerBytes += bytes;
    if (collected.headerBytes > HeaderBytes)
    {
        collected.tooLarge = true;
        return 0;
    }
    const std::string line(data, bytes);
    // A new answer (after a 100 Continue or a 401 challenge) starts with its status line.
    if (line.rfind("HTTP/", 0) == 0)
        collected.response.headers.clear();
    // "HTTP/1.1 200 OK" and the empty line at the end have no colon and are not kept. The first
    // colon is the cut, so a line ETag: "5" is stored under etag as "5", quotes included.
    const size_t colon = line.find(':');
    if (colon != std::string::npos)
    {
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::string value = line.substr(colon + 1);
        const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
        value.erase(value.begin(), std::find_if(value.begin(), value.end(), notSpace));
        value.erase(std::find_if(value.rbegin(), value.rend(), notSpace).base(), value.end());
        collected.response.headers[name] = value;
    }
    return bytes;
}

// A nonzero return makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, which SendOnce
// reports as Cancelled.
int Progress(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const HttpClient* client = static_cast<HttpClient*>(data);
    return client->cancelled.load() || (client->cancelledBy && client->cancelledBy->load()) ? 1 : 0;
}

struct Global
{
    Global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Global() { curl_global_cleanup(); }
};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

std::string OriginOf(const std::string& url)
{
    CURLU* parsed = curl_url();
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    std::string origin;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
    {
        const std::string lowerScheme = Lower(scheme);
        if (lowerScheme == "http" || lowerScheme == "https")
            origin = lowerScheme + "://" + Lower(host) + ":" + port;
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(parsed);
    return origin;
}

bool IsHeaderSafe(const std::string& text)
{
    // Bytes are compared unsigned, so those of UTF-8 text, 0x80 and above, pass; as char they
    // could be negative and fall below 0x20.
    return std::none_of(text.begin(), text.end(), [](unsigned char c)
                        { return c < 0x20 || c == 0x7f; });
}

bool IsAllowedUrl(const std::string& url, std::string& why)
{
    CURLU* parsed = curl_url();
    char* scheme = nullptr;
    char* host = nullptr;
    const bool readable = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                          curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                          curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK;
    bool allowed = false;
    if (!readable)
        why = "not a web address";
    else if (std::string(scheme) == "https")
        allowed = true;
    else if (std::string(scheme) == "http")
    {
        allowed = IsLoopback(host);
        if (!allowed)
            why = "plain http only to this computer; use https";
    }
    else
        why = "only http and https addresses";
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return allowed;
}

HttpClient::HttpClient(std::string userName, std::string secret)
    : user(std::move(userName)), password(std::move(secret))
{
    static Global global;
    curl = curl_easy_init();
}

std::unique_ptr<HttpClient> HttpClient::Twin() const
{
    // A libcurl handle serves one thread at a time, so the twin's constructor makes its own. The
    // shared flag goes along, while `cancelled` and the counts in `sent` start afresh; a copied
    // `digest` spares the twin the refused Basic request.
    auto twin = std::make_unique<HttpClient>(user, password);
    twin->cancelledBy = cancelledBy;
    twin->origin = origin;
    twin->limits = limits;
    twin->digest = digest;
    return twin;
}

HttpClient::~HttpClient()
{
    curl_easy_cleanup(static_cast<CURL*>(curl));
    // The password does not outlive its use in this process's memory longer than needed.
    std::fill(password.begin(), password.end(), '\0');
}

HttpResponse HttpClient::Send(const HttpRequest& request)
{
    HttpResponse response;
    if (cancelled || (cancelledBy && cancelledBy->load()))
    {
        response.failure = HttpResponse::Failure::Cancelled;
        return response;
    }
    if (!IsAllowedUrl(request.url, response.error))
    {
        response.failure = HttpResponse::Failure::Refused;
        return response;
    }
    const std::string requestOrigin = OriginOf(request.url);
    // The first address allowed fixes the origin unless LimitTo did so before; scheme, host and
    // port must all match from then on.
    if (origin.empty())
        origin = requestOrigin;
    if (requestOrigin != origin)
    {
        response.failure = HttpResponse::Failure::Refused;
        response.error = "an address on another server than the one chosen";
        return response;
    }
    for (const std::string& header : request.headers)
        if (!IsHeaderSafe(header))
        {
            response.failure = HttpResponse::Failure::Refused;
            response.error = "a header with control characters";
            return response;
        }
    response = SendOnce(request);
    // A server that wants Digest says so in its challenge: from then on it gets Digest, and
    // this one request is sent again.
    if (!digest && response.failure == HttpResponse::Failure::None && response.status == 401)
    {
        const auto challenge = response.headers.find("www-authenticate");
        if (challenge != response.headers.end() &&
            Lower(challenge->second).find("digest") != std::string::npos &&
            Lower(challenge->second).find("basic") == std::string::npos)
        {
            digest = true;
            response = SendOnce(request);
        }
    }
    return response;
}

HttpResponse HttpClient::SendOnce(const HttpRequest& request)
{
    HttpResponse response;
    ++sent[request.method];
    CURL* handle = static_cast<CURL*>(curl);
    // Clears the options of the last request but keeps its open connection, so every option must
    // be set again below.
    curl_easy_reset(handle);
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect could lead the password elsewhere: not followed, and were it ever, the
    // password would not go along to another host.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_UNRESTRICTED_AUTH, 0L);
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(handle, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, password.c_str());
    // Basic goes with the request itself; offering both would send each request first
    // without the password, body and all, to learn which one the server takes.
    curl_easy_setopt(handle, CURLOPT_HTTPAUTH, digest ? CURLAUTH_DIGEST : CURLAUTH_BASIC);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, limits.requestSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits.slowBytesPerSecond);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, limits.slowSeconds);
    // Ends an answer whose announced size is over the limit; CollectBody counts the bytes of one
    // that announces none.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(limits.answerBytes));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Strivora/1.8");
    // A PUT with an empty body still goes this way, to be sent with length 0. libcurl does not
    // copy POSTFIELDS, so request.body must stay unchanged until the transfer ends; the size is
    // given because the body may hold zero bytes.
    if (!request.body.empty() || request.method == "PUT")
    {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
    }
    else if (request.method == "HEAD")
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    curl_slist* headers = nullptr;
    for (const std::string& header : request.headers)
        headers = curl_slist_append(headers, header.c_str());
    // No "Expect: 100-continue" round trip for each event.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    Collected collected{response, limits.answerBytes};
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &collected);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, CollectHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &collected);
    // libcurl calls Progress only with its progress meter switched on; without this line a request
    // under way could not be stopped.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
    const CURLcode code = curl_easy_perform(handle);
    // The handle still points at this list and at `collected`; the reset at the next request
    // clears both before another transfer starts.
    curl_slist_free_all(headers);
    curl_easy_setopt(handle, CURLOPT_PASSWORD, "");
    // Any complete answer ends here, a 404 or 500 too: `failure` stays None and the status is the
    // caller's to judge.
    if (code == CURLE_OK)
    {
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
        return response;
    }
    response.error = curl_easy_strerror(code);
    // Checked before the switch, because a callback's short count arrives as CURLE_WRITE_ERROR,
    // which would end as Other. The part received is dropped so that it cannot be read as a whole
    // answer.
    if (collected.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    {
        response.failure = HttpResponse::Failure::TooLarge;
        response.body.clear();
        return response;
    }
    switch (code)
    {
    case CURLE_ABORTED_BY_CALLBACK:
        response.failure = HttpResponse::Failure::Cancelled;
        break;
    case CURLE_OPERATION_TIMEDOUT:
    {
        // Connected, then too slow; or never connected at all.
        curl_off_t connected = 0;
        // The connect limit, the request limit and the low speed limit all end with the same code;
        // the connect time, zero without a connection, tells a server not reached from a slow one.
        curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connected);
        response.failure =
            connected > 0 ? HttpResponse::Failure::TooSlow : HttpResponse::Failure::Unreachable;
        break;
    }
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        response.failure = HttpResponse::Failure::Unreachable;
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
        response.failure = HttpResponse::Failure::Certificate;
        break;
    default:
        response.failure = HttpResponse::Failure::Other;
        break;
    }
    return response;
}
