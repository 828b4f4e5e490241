#pragma once

#include <string>

// Addresses as a calendar server writes them in its answers. An answer is outside input: an
// href may point anywhere, so each is resolved and checked before a request goes to it.

/// `href` resolved against `base` as a browser would; empty for no address.
std::string ResolvedUrl(const std::string& base, const std::string& href);
/// `url` ending in one slash, as a collection's address does.
std::string WithSlash(std::string url);
/// `text` percent-escaped for one segment of a path.
std::string EscapedSegment(const std::string& text);
/// The last segment of a path or address, unescaped: "a%40strivora.ics" is "a@strivora.ics".
std::string NameOf(std::string href);

/// Where an href of an answer lies from a collection.
struct PlaceInCollection
{
    enum class Kind
    {
        /// A resource directly inside: same scheme, host, port, and one segment below.
        Inside,
        /// The collection itself.
        Itself,
        /// Anywhere else: another server, a parent, a deeper folder, a name with a slash.
        Outside
    };
    Kind kind = Kind::Outside;
    /// For a resource inside: its address and its name (unescaped).
    std::string url;
    std::string name;
};
PlaceInCollection PlaceOf(const std::string& collectionUrl, const std::string& href);

/// Whether `url` is on the same scheme, host and port as `other`.
bool SameOrigin(const std::string& url, const std::string& other);
