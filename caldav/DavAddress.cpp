/*
 * Turns the hrefs of a server's answer into addresses that requests may use, with libcurl's URL
 * parser doing the joining and splitting. PlaceOf is the gate: it resolves an href against the
 * collection, demands the same origin, compares the unescaped paths and accepts a single plain
 * segment below the folder. The address it returns is rebuilt from the collection and the
 * re-escaped name, not copied from the href. Nothing is kept between calls.
 */
#include "caldav/DavAddress.h"

#include "caldav/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace
{
struct UrlFree
{
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using Url = std::unique_ptr<CURLU, UrlFree>;

std::string Part(CURLU* url, CURLUPart part, unsigned int flags = 0)
{
    char* value = nullptr;
    std::string result;
    if (curl_url_get(url, part, &value, flags) == CURLUE_OK && value)
        result = value;
    curl_free(value);
    return result;
}

std::string Unescaped(const std::string& text)
{
    // The length is taken from libcurl rather than from a terminator, so "%00" survives as a zero
    // byte and IsPlainName can reject it.
    int length = 0;
    char* plain = curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length);
    std::string result = plain ? std::string(plain, static_cast<size_t>(length)) : std::string();
    curl_free(plain);
    return result;
}

// A resource name this program would ever send a request to: one segment, nothing that a
// server could read as a step to another folder.
bool IsPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." &&
           std::none_of(name.begin(), name.end(), [](unsigned char c)
                        { return c == '/' || c == '\\' || c < 0x20 || c == 0x7f; });
}
} // namespace

std::string ResolvedUrl(const std::string& base, const std::string& href)
{
    Url url(curl_url());
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, href.c_str(), 0) != CURLUE_OK)
        return std::string();
    return Part(url.get(), CURLUPART_URL);
}

std::string WithSlash(std::string url)
{
    if (url.empty() || url.back() != '/')
        url += '/';
    return url;
}

std::string EscapedSegment(const std::string& text)
{
    char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

std::string NameOf(std::string href)
{
    while (!href.empty() && href.back() == '/')
        href.pop_back();
    const size_t slash = href.rfind('/');
    const std::string segment = slash == std::string::npos ? href : href.substr(slash + 1);
    // Unescaping comes after the cut, so an escaped slash does not split the segment.
    const std::string plain = Unescaped(segment);
    return plain.empty() ? segment : plain;
}

bool SameOrigin(const std::string& url, const std::string& other)
{
    const std::string origin = OriginOf(url);
    // Two unreadable addresses both have an empty origin; without the first test they would count
    // as the same server.
    return !origin.empty() && origin == OriginOf(other);
}

PlaceInCollection PlaceOf(const std::string& collectionUrl, const std::string& href)
{
    PlaceInCollection place;
    const std::string collection = WithSlash(collectionUrl);
    const std::string resolved = ResolvedUrl(collection, href);
    if (resolved.empty() || !SameOrigin(resolved, collection))
        return place;
    Url target(curl_url());
    Url folder(curl_url());
    if (curl_url_set(target.get(), CURLUPART_URL, resolved.c_str(), 0) != CURLUE_OK ||
        curl_url_set(folder.get(), CURLUPART_URL, collection.c_str(), 0) != CURLUE_OK)
        return place;
    // Compared unescaped: "%2F" is a slash to many servers, "%2e%2e" a step up.
    const std::string path = Unescaped(Part(target.get(), CURLUPART_PATH));
    const std::string folderPath = Unescaped(Part(folder.get(), CURLUPART_PATH));
    if (!Part(target.get(), CURLUPART_QUERY).empty() || folderPath.empty())
        return place;
    if (path == folderPath || path + "/" == folderPath)
    {
        place.kind = PlaceInCollection::Kind::Itself;
        return place;
    }
    if (path.compare(0, folderPath.size(), folderPath) != 0)
        return place;
    // The equal path has returned above, so at least one character is left and back() is defined.
    std::string name = path.substr(folderPath.size());
    // A collection inside (a calendar in a calendar home) ends in one slash.
    const bool collectionInside = name.back() == '/';
    if (collectionInside)
        name.pop_back();
    // Only one slash was taken off: "a/b" and "a//" still hold one here and stay Outside.
    if (!IsPlainName(name))
        return place;
    place.kind = PlaceInCollection::Kind::Inside;
    place.name = name;
    place.url = collection + EscapedSegment(name) + (collectionInside ? "/" : "");
    return place;
}
