#pragma once

#include <string>
#include <vector>

/// One resource of a WebDAV multistatus answer, with the properties this program asks for.
struct DavResource
{
    /// As the server wrote it: a path, or an absolute address.
    std::string href;
    std::string etag;
    std::string displayName;
    bool isCalendar = false;
    /// The calendar takes events (VEVENT), or does not say which components it takes.
    bool takesEvents = true;
    /// The href inside current-user-principal and calendar-home-set.
    std::string principal;
    std::string calendarHome;
    /// An event's iCalendar text.
    std::string calendarData;
};

/// The error of an answer with more resources than any calendar this program writes to.
extern const char* const TooManyResources;

/// The resources of a multistatus answer with their properties that came with status 200;
/// nothing and the reason for a text that is no such answer. External entities and DTDs are
/// never read.
std::vector<DavResource> ParseMultistatus(const std::string& xml, std::string& error);

/// `text` with &, <, > and quotes written as XML entities.
std::string XmlEscaped(const std::string& text);
