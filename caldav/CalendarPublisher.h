#pragma once

#include "caldav/DavAddress.h"
#include "caldav/DavXml.h"
#include "caldav/HttpClient.h"
#include "caldav/PublishPlan.h"
#include "model/ICalendar.h"

#include <wx/string.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// A calendar the user may publish to.
struct CalendarInfo
{
    std::string url;
    std::string name;
};


/// How a publish ended and what it changed on the server.
struct PublishReport
{
    enum class Outcome
    {
        Done,
        Unreachable,
        WrongPassword,
        ReadOnly,
        Certificate,
        Refused,
        Cancelled,
        ServerFault
    };
    Outcome outcome = Outcome::Done;
    int created = 0;
    int updated = 0;
    int deleted = 0;
    int unchanged = 0;
    /// The plan's events found under other names (another client's import), now ours.
    int adopted = 0;
    /// The plan's events the runner changed in another calendar program: kept as they are
    /// while the plan keeps that training, replaced when it changed it.
    int editedKept = 0;
    int editedReplaced = 0;
    /// Resources left alone: another event at a planned event's name, or one the server
    /// tagged with an unusable ETag.
    int leftAlone = 0;
    /// Addresses in the server's answers outside the calendar, never used.
    int outside = 0;
    /// The server took the user name and password (answered an authenticated request with
    /// success), even when the publish then failed: the password is worth keeping.
    bool passwordAccepted = false;
    /// Why it failed, for the runner; empty when done.
    wxString message;
};

/// Keeps a CalDAV calendar equal to the plan: each training one resource "<UID>.ics",
/// created with If-None-Match, changed with If-Match, ours deleted when the plan no longer
/// has them. Ours are known by the identifier's domain and a property of our own, or, for
/// events a client rewrote without that property, by being the plan's and written by us
/// before; no other resource is ever changed or deleted. Only resources directly inside
/// the chosen calendar are ever read, written or deleted, whatever the server's answers name.
class CalendarPublisher
{
public:
    explicit CalendarPublisher(HttpClient& http);

    /// The calendars for events in the user's calendar home, found from the server's
    /// address (the principal, then its calendar home); an address that is a calendar itself
    /// gives that one.
    std::vector<CalendarInfo> FindCalendars(const std::string& serverUrl, wxString& error);
    /// Makes a calendar named `name` in the user's calendar home; its address, or empty with
    /// the reason.
    std::string MakeCalendar(const std::string& serverUrl, const std::string& name,
                             wxString& error);

    /// Brings the calendar at `calendarUrl` to `events`; `state` is read and kept up to date
    /// request by request, so a publish cut short is completed by the next. `progress` is told
    /// how far it is (done so far, how many there are) once per hundredth of the way at
    /// most, and at the end.
    PublishReport Publish(const std::string& calendarUrl, const std::vector<EventCalendar>& events,
                          PublishedState& state,
                          const std::function<void(int done, int total)>& progress = {});

    /// The event as published: marked as ours, with the hash of its content.
    static std::string MarkedEvent(const EventCalendar& event, std::string& hash);

private:
    /// The calendar home from the server's first answer, or its principal's; empty when
    /// neither is on the server the runner chose.
    std::string CalendarHome(const std::string& serverUrl, const DavResource& server);
    /// The resource inside `collection` holding the event `uid`, and its ETag.
    static std::optional<std::pair<PlaceInCollection, std::string>>
    FindByUid(HttpClient& client, const std::string& collection, const std::string& uid);
    HttpResponse Propfind(const std::string& url, int depth, const std::string& properties);
    PublishReport Failed(const HttpResponse& response, const std::string& url);

    HttpClient& http;
};

/// The published state kept in a file: a line per event; an unreadable file is an empty
/// state (the next publish then reads the server's events once).
PublishedState LoadPublishedState(const wxString& path);
bool SavePublishedState(const wxString& path, const PublishedState& state, wxString& error);
