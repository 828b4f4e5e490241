#include "caldav/CalendarPublisher.h"

#include "caldav/DavXml.h"
#include "model/AtomicFile.h"
#include "runs/ContentHash.h"

#include <curl/curl.h>
#include <libical/ical.h>
#include <wx/ffile.h>
#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <set>

namespace
{
constexpr const char* OurDomain = "@strivora";
// Our own properties in each event: the mark that it is ours, and what its content hashes to.
constexpr const char* MarkProperty = "X-STRIVORA-PLAN";
constexpr const char* HashProperty = "X-STRIVORA-HASH";
// Events fetched in one calendar-multiget.
constexpr size_t FetchBatch = 100;
// Requests under way at once while publishing.
constexpr size_t Connections = 4;

const char* const XmlHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

std::string Resolve(const std::string& base, const std::string& href)
{
    CURLU* url = curl_url();
    char* resolved = nullptr;
    std::string result;
    if (curl_url_set(url, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
        curl_url_set(url, CURLUPART_URL, href.c_str(), 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_URL, &resolved, 0) == CURLUE_OK)
        result = resolved;
    curl_free(resolved);
    curl_url_cleanup(url);
    return result;
}

std::string WithSlash(std::string url)
{
    if (url.empty() || url.back() != '/')
        url += '/';
    return url;
}

std::string Escaped(const std::string& text)
{
    char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

// The last segment of a path or address, unescaped: "a%40strivora.ics" is "a@strivora.ics".
std::string NameOf(std::string href)
{
    while (!href.empty() && href.back() == '/')
        href.pop_back();
    const size_t slash = href.rfind('/');
    const std::string segment = slash == std::string::npos ? href : href.substr(slash + 1);
    int length = 0;
    char* plain =
        curl_easy_unescape(nullptr, segment.c_str(), static_cast<int>(segment.size()), &length);
    std::string result = plain ? std::string(plain, static_cast<size_t>(length)) : segment;
    curl_free(plain);
    return result;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Whether an event text is one of ours; its hash then in `hash` (empty when it has none).
bool IsOurs(const std::string& data, std::string& hash)
{
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(
        icalparser_parse_string(data.c_str()), icalcomponent_free);
    if (!calendar)
        return false;
    icalcomponent* event =
        icalcomponent_isa(calendar.get()) == ICAL_VEVENT_COMPONENT
            ? calendar.get()
            : icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    const char* uid = event ? icalcomponent_get_uid(event) : nullptr;
    if (!uid || !EndsWith(uid, OurDomain))
        return false;
    bool marked = false;
    for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_X_PROPERTY);
         property; property = icalcomponent_get_next_property(event, ICAL_X_PROPERTY))
    {
        const char* name = icalproperty_get_x_name(property);
        const char* value = icalproperty_get_x(property);
        if (name && std::string(name) == MarkProperty)
            marked = true;
        else if (name && value && std::string(name) == HashProperty)
            hash = value;
    }
    return marked;
}

struct ServerEvent
{
    std::string url;
    std::string etag;
    std::string hash;
};
} // namespace

CalendarPublisher::CalendarPublisher(HttpClient& client) : http(client) {}

std::string CalendarPublisher::MarkedEvent(const EventCalendar& event, std::string& hash)
{
    // The hash leaves out the moment of the export, which changes every time.
    std::string content;
    for (const char* cursor = event.text.c_str(); *cursor;)
    {
        const char* end = std::strchr(cursor, '\n');
        const std::string line(cursor, end ? end + 1 : cursor + std::strlen(cursor));
        if (line.rfind("DTSTAMP:", 0) != 0)
            content += line;
        cursor = end ? end + 1 : cursor + line.size();
    }
    hash = std::string(ContentHash(content).utf8_str());
    std::string marked = event.text;
    const size_t end = marked.find("END:VEVENT");
    if (end != std::string::npos)
        marked.insert(end,
                      std::string(MarkProperty) + ":1\r\n" + HashProperty + ":" + hash + "\r\n");
    return marked;
}

HttpResponse CalendarPublisher::Propfind(const std::string& url, int depth,
                                         const std::string& properties)
{
    return http.Send(
        {"PROPFIND",
         url,
         {"Depth: " + std::to_string(depth), "Content-Type: application/xml; charset=utf-8"},
         std::string(XmlHeader) +
             "<d:propfind xmlns:d=\"DAV:\" "
             "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop>" +
             properties + "</d:prop></d:propfind>"});
}

PublishReport CalendarPublisher::Failed(const HttpResponse& response, const std::string& url)
{
    PublishReport report;
    const wxString where = wxString::FromUTF8(url.c_str());
    const wxString why = wxString::FromUTF8(response.error.c_str());
    switch (response.failure)
    {
    case HttpResponse::Failure::Unreachable:
        report.outcome = PublishReport::Outcome::Unreachable;
        report.message =
            wxString::Format(_("The calendar server at %s cannot be reached (%s)."), where, why);
        return report;
    case HttpResponse::Failure::Certificate:
        report.outcome = PublishReport::Outcome::Certificate;
        report.message = wxString::Format(
            _("The certificate of the calendar server at %s is not trusted (%s)."), where, why);
        return report;
    case HttpResponse::Failure::Refused:
        report.outcome = PublishReport::Outcome::Refused;
        report.message = wxString::Format(_("%s is not used: %s."), where, why);
        return report;
    case HttpResponse::Failure::Cancelled:
        report.outcome = PublishReport::Outcome::Cancelled;
        report.message = _("Publishing was stopped.");
        return report;
    case HttpResponse::Failure::Other:
        report.outcome = PublishReport::Outcome::ServerFault;
        report.message = wxString::Format(_("The calendar server at %s failed: %s."), where, why);
        return report;
    case HttpResponse::Failure::None:
        break;
    }
    if (response.status == 401)
    {
        report.outcome = PublishReport::Outcome::WrongPassword;
        report.message = _("The calendar server refused the user name or password.");
    }
    else if (response.status == 403)
    {
        report.outcome = PublishReport::Outcome::ReadOnly;
        report.message = _("The calendar is read-only for this user.");
    }
    else
    {
        report.outcome = PublishReport::Outcome::ServerFault;
        report.message =
            wxString::Format(_("The calendar server answered %ld at %s."), response.status, where);
    }
    return report;
}

std::vector<CalendarInfo> CalendarPublisher::FindCalendars(const std::string& serverUrl,
                                                           wxString& error)
{
    std::vector<CalendarInfo> calendars;
    const std::string calendarProperties =
        "<d:resourcetype/><d:displayname/><c:supported-calendar-component-set/>";
    // The address may be a calendar itself.
    HttpResponse answer = Propfind(
        serverUrl, 0, "<d:current-user-principal/><c:calendar-home-set/>" + calendarProperties);
    if (answer.failure != HttpResponse::Failure::None || answer.status != 207)
    {
        error = Failed(answer, serverUrl).message;
        return calendars;
    }
    std::string parseError;
    std::vector<DavResource> found = ParseMultistatus(answer.body, parseError);
    if (found.empty())
    {
        error = wxString::Format(_("The server at %s is no calendar server."),
                                 wxString::FromUTF8(serverUrl.c_str()));
        return calendars;
    }
    if (found.front().isCalendar)
        return {{serverUrl, found.front().displayName}};
    std::string home = found.front().calendarHome;
    if (home.empty() && !found.front().principal.empty())
    {
        const std::string principal = Resolve(serverUrl, found.front().principal);
        answer = Propfind(principal, 0, "<c:calendar-home-set/>");
        found = ParseMultistatus(answer.body, parseError);
        if (!found.empty())
            home = found.front().calendarHome;
    }
    if (home.empty())
    {
        error = wxString::Format(_("The server at %s shows no calendars for this user."),
                                 wxString::FromUTF8(serverUrl.c_str()));
        return calendars;
    }
    const std::string homeUrl = WithSlash(Resolve(serverUrl, home));
    answer = Propfind(homeUrl, 1, calendarProperties);
    if (answer.failure != HttpResponse::Failure::None || answer.status != 207)
    {
        error = Failed(answer, homeUrl).message;
        return calendars;
    }
    for (const DavResource& resource : ParseMultistatus(answer.body, parseError))
        if (resource.isCalendar && resource.takesEvents)
        {
            const std::string url = WithSlash(Resolve(homeUrl, resource.href));
            calendars.push_back(
                {url, resource.displayName.empty() ? NameOf(resource.href) : resource.displayName});
        }
    if (calendars.empty())
        error = _("There is no calendar for events yet; make a new one.");
    return calendars;
}

std::string CalendarPublisher::MakeCalendar(const std::string& serverUrl, const std::string& name,
                                            wxString& error)
{
    HttpResponse answer =
        Propfind(serverUrl, 0, "<d:current-user-principal/><c:calendar-home-set/>");
    std::string parseError;
    std::vector<DavResource> found = ParseMultistatus(answer.body, parseError);
    if (answer.failure != HttpResponse::Failure::None || answer.status != 207 || found.empty())
    {
        error = Failed(answer, serverUrl).message;
        return std::string();
    }
    std::string home = found.front().calendarHome;
    if (home.empty() && !found.front().principal.empty())
    {
        answer = Propfind(Resolve(serverUrl, found.front().principal), 0, "<c:calendar-home-set/>");
        found = ParseMultistatus(answer.body, parseError);
        if (!found.empty())
            home = found.front().calendarHome;
    }
    if (home.empty())
    {
        error = _("The server does not say where this user's calendars are.");
        return std::string();
    }
    // A fresh collection name of our own; the runner's name is its display name.
    const std::string url =
        WithSlash(Resolve(WithSlash(Resolve(serverUrl, home)),
                          "strivora-" + std::to_string(std::time(nullptr)) + "/"));
    answer = http.Send(
        {"MKCALENDAR",
         url,
         {"Content-Type: application/xml; charset=utf-8"},
         std::string(XmlHeader) +
             "<c:mkcalendar xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set>"
             "<d:prop><d:displayname>" +
             XmlEscaped(name) +
             "</d:displayname><c:supported-calendar-component-set><c:comp name=\"VEVENT\"/>"
             "</c:supported-calendar-component-set></d:prop></d:set></c:mkcalendar>"});
    if (answer.failure != HttpResponse::Failure::None || answer.status != 201)
    {
        error = answer.failure == HttpResponse::Failure::None && answer.status == 403
                    ? _("The server does not allow this user to make calendars.")
                    : Failed(answer, url).message;
        return std::string();
    }
    return url;
}

PublishReport CalendarPublisher::Publish(const std::string& calendarUrl,
                                         const std::vector<EventCalendar>& events,
                                         PublishedState& state,
                                         const std::function<void(int done, int total)>& progress)
{
    const std::string collection = WithSlash(calendarUrl);
    // What the calendar holds now: every resource's ETag in one request.
    HttpResponse answer = Propfind(collection, 1, "<d:getetag/><d:resourcetype/>");
    if (answer.failure != HttpResponse::Failure::None || answer.status != 207)
        return Failed(answer, collection);
    std::string parseError;
    const std::vector<DavResource> listed = ParseMultistatus(answer.body, parseError);
    if (!parseError.empty())
    {
        PublishReport report;
        report.outcome = PublishReport::Outcome::ServerFault;
        report.message =
            wxString::Format(_("The calendar at %s answered in a form not understood."),
                             wxString::FromUTF8(collection.c_str()));
        return report;
    }

    // Ours by name, known by their ETag from an earlier publish or fetched to be sure.
    std::map<std::string, ServerEvent> ours;
    std::set<std::string> takenNames;
    std::vector<std::pair<std::string, const DavResource*>> unknown;
    for (const DavResource& resource : listed)
    {
        if (resource.isCalendar || resource.etag.empty())
            continue;
        const std::string name = NameOf(resource.href);
        takenNames.insert(name);
        if (!EndsWith(name, std::string(OurDomain) + ".ics"))
            continue;
        const std::string uid = name.substr(0, name.size() - 4);
        const auto known = state.find(uid);
        if (known != state.end() && known->second.etag == resource.etag)
            ours[uid] = {Resolve(collection, resource.href), resource.etag, known->second.hash};
        else
            unknown.emplace_back(uid, &resource);
    }
    for (size_t first = 0; first < unknown.size(); first += FetchBatch)
    {
        std::string hrefs;
        const size_t last = std::min(unknown.size(), first + FetchBatch);
        for (size_t i = first; i < last; ++i)
            hrefs += "<d:href>" + XmlEscaped(unknown[i].second->href) + "</d:href>";
        answer = http.Send({"REPORT",
                            collection,
                            {"Depth: 1", "Content-Type: application/xml; charset=utf-8"},
                            std::string(XmlHeader) +
                                "<c:calendar-multiget xmlns:d=\"DAV:\" "
                                "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop><d:getetag/>"
                                "<c:calendar-data/></d:prop>" +
                                hrefs + "</c:calendar-multiget>"});
        if (answer.failure != HttpResponse::Failure::None || answer.status != 207)
            return Failed(answer, collection);
        for (const DavResource& fetched : ParseMultistatus(answer.body, parseError))
        {
            std::string hash;
            if (!IsOurs(fetched.calendarData, hash))
                continue;
            const std::string name = NameOf(fetched.href);
            const std::string uid = name.substr(0, name.size() - 4);
            ours[uid] = {Resolve(collection, fetched.href), fetched.etag, hash};
        }
    }

    // What to send: new events, changed events, ours the plan no longer has.
    struct Change
    {
        std::string method;
        std::string uid;
        std::string url;
        std::vector<std::string> headers;
        std::string body;
        std::string hash;
    };
    std::vector<Change> changes;
    PublishReport report;
    std::set<std::string> planned;
    for (const EventCalendar& event : events)
    {
        const std::string uid(event.uid.utf8_str());
        planned.insert(uid);
        std::string hash;
        std::string body = MarkedEvent(event, hash);
        const auto found = ours.find(uid);
        if (found != ours.end())
        {
            if (found->second.hash == hash)
            {
                ++report.unchanged;
                state[uid] = {found->second.etag, hash};
                continue;
            }
            changes.push_back(
                {"PUT",
                 uid,
                 found->second.url,
                 {"If-Match: " + found->second.etag, "Content-Type: text/calendar; charset=utf-8"},
                 std::move(body),
                 hash});
        }
        else if (!takenNames.count(uid + ".ics"))
            changes.push_back({"PUT",
                               uid,
                               collection + Escaped(uid) + ".ics",
                               {"If-None-Match: *", "Content-Type: text/calendar; charset=utf-8"},
                               std::move(body),
                               hash});
        // A resource of that name that is not ours is left alone.
    }
    for (const auto& [uid, event] : ours)
        if (!planned.count(uid))
            changes.push_back({"DELETE", uid, event.url, {"If-Match: " + event.etag}, {}, {}});

    // Several connections at once: each request mostly waits for the server, and a distant
    // server's round trips add up over the 169 events of a marathon plan.
    std::mutex lock;
    size_t next = 0;
    int done = 0;
    std::optional<PublishReport> failure;
    const auto work = [&](HttpClient& client)
    {
        for (;;)
        {
            const Change* change = nullptr;
            {
                const std::lock_guard<std::mutex> guard(lock);
                if (failure || next >= changes.size())
                    return;
                change = &changes[next++];
                if (progress)
                    progress(done, static_cast<int>(changes.size()));
            }
            const HttpResponse response =
                client.Send({change->method, change->url, change->headers, change->body});
            const bool ok = response.failure == HttpResponse::Failure::None;
            const bool deleted =
                change->method == "DELETE" && ok &&
                (response.status == 200 || response.status == 204 || response.status == 404);
            const bool written =
                change->method == "PUT" && ok &&
                (response.status == 200 || response.status == 201 || response.status == 204);
            const std::lock_guard<std::mutex> guard(lock);
            if (!deleted && !written)
            {
                if (failure)
                    return;
                if (ok && response.status == 412)
                {
                    failure = PublishReport();
                    failure->outcome = PublishReport::Outcome::ServerFault;
                    failure->message =
                        _("An event was changed on the server meanwhile; publish again.");
                    state.erase(change->uid);
                }
                else
                    failure = Failed(response, change->url);
                return;
            }
            if (deleted)
            {
                state.erase(change->uid);
                ++report.deleted;
            }
            else
            {
                const auto etag = response.headers.find("etag");
                // Without an ETag the event is fetched once at the next publish.
                state[change->uid] = {etag == response.headers.end() ? std::string() : etag->second,
                                      change->hash};
                ++(ours.count(change->uid) ? report.updated : report.created);
            }
            ++done;
        }
    };
    std::vector<std::unique_ptr<HttpClient>> twins;
    std::vector<std::thread> workers;
    for (size_t i = 1; i < std::min(Connections, changes.size()); ++i)
    {
        twins.push_back(http.Twin());
        workers.emplace_back(work, std::ref(*twins.back()));
    }
    work(http);
    for (std::thread& worker : workers)
        worker.join();
    for (const auto& twin : twins)
        for (const auto& [method, count] : twin->sent)
            http.sent[method] += count;
    if (failure)
    {
        failure->created = report.created;
        failure->updated = report.updated;
        failure->deleted = report.deleted;
        failure->unchanged = report.unchanged;
        return *failure;
    }
    if (progress)
        progress(done, static_cast<int>(changes.size()));
    // Events that are gone from the server are forgotten.
    for (auto it = state.begin(); it != state.end();)
        it = planned.count(it->first) ? std::next(it) : state.erase(it);
    return report;
}

PublishedState LoadPublishedState(const wxString& path)
{
    PublishedState state;
    wxFFile file;
    wxString text;
    if (!wxFileExists(path) || !file.Open(path, "rb") || !file.ReadAll(&text, wxConvUTF8))
        return state;
    wxStringTokenizer lines(text, "\n");
    while (lines.HasMoreTokens())
    {
        const wxArrayString fields = wxSplit(lines.GetNextToken(), '\t', '\0');
        if (fields.size() == 3 && !fields[0].empty())
            state[std::string(fields[0].utf8_str())] = {std::string(fields[1].utf8_str()),
                                                        std::string(fields[2].utf8_str())};
    }
    return state;
}

bool SavePublishedState(const wxString& path, const PublishedState& state, wxString& error)
{
    std::string text;
    for (const auto& [uid, event] : state)
        // An ETag is a quoted string without tabs or line breaks.
        if (uid.find_first_of("\t\n") == std::string::npos &&
            event.etag.find_first_of("\t\n") == std::string::npos)
            text += uid + "\t" + event.etag + "\t" + event.hash + "\n";
    // A file of the program's own beside the settings: a link there is not followed.
    return WriteChosenFileAtomically(path, text, error);
}
