/*
 * Finds, makes and fills calendars on a CalDAV server. Publish reads what the collection holds,
 * lets PlanPublish compare it with the plan's events, and sends the resulting changes over several
 * connections. A PublishedState, keyed by UID, carries ETag, hash and name from one publish to the
 * next; the last two functions keep it in a tab-separated text file. Changes go out with a
 * precondition, so the server refuses to overwrite an event altered since it was read.
 */
#include "caldav/CalendarPublisher.h"

#include "caldav/DavAddress.h"
#include "caldav/DavXml.h"
#include "caldav/PublishPlan.h"
#include "model/AtomicFile.h"
#include "platform/ContentHash.h"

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
// Events fetched in one calendar-multiget.
constexpr size_t FetchBatch = 100;
// Requests under way at once while publishing.
constexpr size_t Connections = 4;

const char* const XmlHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

} // namespace

CalendarPublisher::CalendarPublisher(HttpClient& client) : http(client) {}

// Returns the event's text with a mark and the hash added as properties, and hands the hash back
// through the parameter too. The hash is taken before the marks go in, so an event that has not
// changed gives the same hash at the next export, although the body sent may differ.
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
    // Only the first END:VEVENT gets the marks; a text without one is returned as it came, with
    // its hash still set.
    const size_t end = marked.find("END:VEVENT");
    if (end != std::string::npos)
        marked.insert(end, FoldedLine(std::string(MarkProperty) + ":1") +
                               FoldedLine(std::string(HashProperty) + ":" + hash));
    return marked;
}

// Depth 0 asks about the address alone, depth 1 about its direct members too. The properties are
// pasted in as raw XML, so callers must pass well-formed elements that use the prefixes d: and c:
// declared here.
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

// Looks at the transport failure first, because the status means something only when a whole
// answer came through. It leaves passwordAccepted alone; Publish sets that itself once its first
// request has succeeded.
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
    case HttpResponse::Failure::TooLarge:
        report.outcome = PublishReport::Outcome::ServerFault;
        report.message =
            wxString::Format(_("The answer of the calendar server at %s is too large."), where);
        return report;
    case HttpResponse::Failure::TooSlow:
        report.outcome = PublishReport::Outcome::ServerFault;
        report.message =
            wxString::Format(_("The calendar server at %s answers too slowly."), where);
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

// Takes the home named in the first answer, and spends another request on the principal only when
// there was none. The result is empty when neither leads to a home on the same server.
// MakeCalendar appends a name straight to it, so it has to end in a slash.
std::string CalendarPublisher::CalendarHome(const std::string& serverUrl,
                                            const DavResource& server)
{
    // The home and the principal are on the server the runner chose, or not used at all.
    const auto onServer = [&serverUrl](const std::string& href)
    {
        // An absent href stays empty: by the URL rules an empty reference resolves to the base
        // address itself, and would then pass for a real answer.
        const std::string url = href.empty() ? std::string() : ResolvedUrl(serverUrl, href);
        return SameOrigin(url, serverUrl) ? WithSlash(url) : std::string();
    };
    std::string home = onServer(server.calendarHome);
    const std::string principal = onServer(server.principal);
    if (home.empty() && !principal.empty())
    {
        const HttpResponse answer = Propfind(principal, 0, "<c:calendar-home-set/>");
        std::string parseError;
        const std::vector<DavResource> found = ParseMultistatus(answer.body, parseError);
        if (answer.failure == HttpResponse::Failure::None && answer.status == 207 && !found.empty())
            home = onServer(found.front().calendarHome);
    }
    return home;
}

// Asks the address about itself, then looks for the user's home, then lists the home's members. An
// empty list comes with a message in error; when calendars are found, error is left as it was.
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
    const std::string home = CalendarHome(serverUrl, found.front());
    if (home.empty())
    {
        error = wxString::Format(_("The server at %s shows no calendars for this user."),
                                 wxString::FromUTF8(serverUrl.c_str()));
        return calendars;
    }
    const std::string homeUrl = home;
    answer = Propfind(homeUrl, 1, calendarProperties);
    if (answer.failure != HttpResponse::Failure::None || answer.status != 207)
    {
        error = Failed(answer, homeUrl).message;
        return calendars;
    }
    for (const DavResource& resource : ParseMultistatus(answer.body, parseError))
    {
        // Only calendars of this home are offered, whatever else the answer names.
        const PlaceInCollection place = PlaceOf(homeUrl, resource.href);
        // A depth 1 answer also names the home itself and may hold plain folders or task lists,
        // which these tests keep out. A calendar without a display name goes by its name within
        // the home.
        if (resource.isCalendar && resource.takesEvents &&
            place.kind == PlaceInCollection::Kind::Inside)
            calendars.push_back({WithSlash(place.url),
                                 resource.displayName.empty() ? place.name : resource.displayName});
    }
    if (calendars.empty())
        error = _("There is no calendar for events yet; make a new one.");
    return calendars;
}

// Looks up the user's home and creates a collection there that takes events only. Returns the new
// address, or an empty string with error set.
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
    const std::string home = CalendarHome(serverUrl, found.front());
    if (home.empty())
    {
        error = _("The server does not say where this user's calendars are.");
        return std::string();
    }
    // A fresh collection name of our own; the runner's name is its display name.
    const std::string url = home + "strivora-" + std::to_string(std::time(nullptr)) + "/";
    // The address comes from the clock, as in strivora-1700000000/, so the chosen name may hold
    // characters that do not suit an address; it travels only as escaped text in the body.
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

namespace
{
// For a delete, 404 counts as done, since the event being gone is what was wanted. For a PUT it is
// a failure.
bool Succeeded(const HttpResponse& response, const Change& change)
{
    if (response.failure != HttpResponse::Failure::None)
        return false;
    if (change.kind == Change::Kind::Delete)
        return response.status == 200 || response.status == 204 || response.status == 404;
    return response.status == 200 || response.status == 201 || response.status == 204;
}

// The server refused a new resource because an event with its UID is there already
// (RFC 4791: no-uid-conflict), under another name. Servers say so in several forms: a bare
// 409, or the precondition named in the body of a 403, a 409, a 412 or of a multistatus
// that holds the refusal of the one resource.
bool IsUidConflict(const HttpResponse& response)
{
    if (response.failure != HttpResponse::Failure::None)
        return false;
    const bool named = response.body.find("no-uid-conflict") != std::string::npos;
    // A 409 is taken as a conflict on its own. The other three have everyday meanings too, such as
    // 403 for no permission and 412 for a failed precondition, so they count only when the body
    // names the conflict.
    switch (response.status)
    {
    case 409:
        return true;
    case 403:
    case 412:
    case 207:
        return named;
    default:
        return false;
    }
}

std::string ETagOf(const HttpResponse& response)
{
    const auto etag = response.headers.find("etag");
    return etag == response.headers.end() || !IsHeaderSafe(etag->second) ? std::string()
                                                                          : etag->second;
}
} // namespace

// Finds where an event with this UID lies, with the ETag needed to overwrite it. A failed request
// and no match look the same to the caller. The client is a parameter because the worker threads
// of Publish each bring their own.
std::optional<std::pair<PlaceInCollection, std::string>>
CalendarPublisher::FindByUid(HttpClient& client, const std::string& collection,
                             const std::string& uid)
{
    const HttpResponse answer = client.Send(
        {"REPORT",
         collection,
         {"Depth: 1", "Content-Type: application/xml; charset=utf-8"},
         std::string(XmlHeader) +
             "<c:calendar-query xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
             "<d:prop><d:getetag/><c:calendar-data/></d:prop><c:filter>"
             "<c:comp-filter name=\"VCALENDAR\"><c:comp-filter name=\"VEVENT\">"
             "<c:prop-filter name=\"UID\"><c:text-match collation=\"i;octet\">" +
             XmlEscaped(uid) +
             "</c:text-match></c:prop-filter></c:comp-filter></c:comp-filter></c:filter>"
             "</c:calendar-query>"});
    if (answer.failure != HttpResponse::Failure::None || answer.status != 207)
        return std::nullopt;
    std::string parseError;
    for (const DavResource& found : ParseMultistatus(answer.body, parseError))
    {
        // A search for run-1 can also bring back run-12, so the UID is compared again in the
        // event's own data. A hit without a usable ETag is passed over, because the update that
        // follows must send one.
        const PlaceInCollection place = PlaceOf(collection, found.href);
        // The match is a substring; the event must carry exactly this UID.
        if (place.kind == PlaceInCollection::Kind::Inside && IsHeaderSafe(found.etag) &&
            !found.etag.empty() && MarksOf(found.calendarData).uid == uid)
            return std::make_pair(place, found.etag);
    }
    return std::nullopt;
}

// Works in a fixed order: list, fetch, plan, send, tidy up. state changes in place as requests
// succeed, so after a failed publish it already holds what was sent and is worth saving all the
// same. progress is called under the lock and from worker threads too, so it must be quick and
// must not count on running in the caller's thread.
PublishReport CalendarPublisher::Publish(const std::string& calendarUrl,
                                         const std::vector<EventCalendar>& events,
                                         PublishedState& state,
                                         const std::function<void(int done, int total)>& progress)
{
    const std::string collection = WithSlash(calendarUrl);
    http.LimitTo(collection);
    // What the calendar holds now: every resource's ETag in one request.
    HttpResponse answer = Propfind(collection, 1, "<d:getetag/><d:resourcetype/>");
    if (answer.failure != HttpResponse::Failure::None || answer.status != 207)
        return Failed(answer, collection);
    // The listing came back with 207, so the login has worked; later failures say so, which lets a
    // caller tell them from a wrong password.
    const auto accepted = [](PublishReport said)
    {
        said.passwordAccepted = true;
        return said;
    };
    std::string parseError;
    const std::vector<DavResource> listed = ParseMultistatus(answer.body, parseError);
    PublishReport report;
    report.passwordAccepted = true;
    // A listing read only in part would make events that are there look missing, so the publish
    // stops before planning from it.
    if (!parseError.empty())
    {
        report.outcome = PublishReport::Outcome::ServerFault;
        report.message =
            parseError == TooManyResources
                ? wxString::Format(_("The answer of the calendar server at %s is too large."),
                                   wxString::FromUTF8(collection.c_str()))
                : wxString::Format(_("The calendar at %s answered in a form not understood."),
                                   wxString::FromUTF8(collection.c_str()));
        return report;
    }

    std::set<std::string> planned;
    std::vector<PlannedEvent> plannedEvents;
    for (const EventCalendar& event : events)
    {
        PlannedEvent planEvent;
        planEvent.uid = std::string(event.uid.utf8_str());
        // The call fills in planEvent.hash as it returns the body, so both belong to the same
        // text.
        planEvent.body = MarkedEvent(event, planEvent.hash);
        planned.insert(planEvent.uid);
        plannedEvents.push_back(std::move(planEvent));
    }
    CalendarContents contents = ReadListing(collection, listed, state);
    // 250 events to fetch make three requests: 0 to 99, 100 to 199 and 200 to 249. With nothing to
    // fetch, none is sent. Nothing is written to the calendar in this phase, so a failure here
    // leaves it as it was.
    for (size_t first = 0; first < contents.toFetch.size(); first += FetchBatch)
    {
        std::string hrefs;
        const size_t last = std::min(contents.toFetch.size(), first + FetchBatch);
        for (size_t i = first; i < last; ++i)
            hrefs += "<d:href>" + XmlEscaped(contents.toFetch[i].href) + "</d:href>";
        answer = http.Send({"REPORT",
                            collection,
                            {"Depth: 1", "Content-Type: application/xml; charset=utf-8"},
                            std::string(XmlHeader) +
                                "<c:calendar-multiget xmlns:d=\"DAV:\" "
                                "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop><d:getetag/>"
                                "<c:calendar-data/></d:prop>" +
                                hrefs + "</c:calendar-multiget>"});
        if (answer.failure != HttpResponse::Failure::None || answer.status != 207)
            return accepted(Failed(answer, collection));
        ReadFetched(collection, ParseMultistatus(answer.body, parseError), planned, state,
                    contents);
    }
    report.outside = contents.outside;

    // What to send: new events, changed events, ours the plan no longer has.
    PublishSteps steps = PlanPublish(collection, plannedEvents, contents, state);
    report.unchanged = steps.unchanged;
    report.editedKept = steps.editedKept;
    report.leftAlone = contents.leftAlone + steps.leftAlone;
    // What planning learned about events already on the server is stored before sending, so it is
    // kept even if the sending fails.
    for (auto& [uid, known] : steps.known)
        state[uid] = known;
    std::vector<Change>& changes = steps.changes;

    // Several connections at once: each request mostly waits for the server, and a distant
    // server's round trips add up over the 169 events of a marathon plan.
    std::mutex lock;
    // While the workers run, the lock guards next, done, toldPercent, failure, report and state.
    // Requests are sent outside it; otherwise the connections would only take turns.
    size_t next = 0;
    int done = 0;
    // Told once per hundredth of the way at most: a calendar of 99 000 stale events would
    // otherwise flood the window with a progress line per request.
    long long toldPercent = -1;
    // Needs the lock held while workers run. The percentage is rounded down: of 169 changes, one
    // done gives 0 and two give 1; of 1000, the counts 10 to 19 all give 1 and are told once. No
    // changes at all count as 100.
    const auto tell = [&]
    {
        const long long total = static_cast<long long>(changes.size());
        const long long percent = total == 0 ? 100 : done * 100LL / total;
        if (!progress || percent == toldPercent)
            return;
        toldPercent = percent;
        progress(done, static_cast<int>(total));
    };
    // Holds the first failure and doubles as the stop signal. Workers look at it before taking the
    // next change; requests already under way are finished, and their successes still recorded.
    std::optional<PublishReport> failure;
    const auto work = [&](HttpClient& client)
    {
        for (;;)
        {
            Change change;
            {
                const std::lock_guard<std::mutex> guard(lock);
                if (failure || next >= changes.size())
                    return;
                change = changes[next++];
                tell();
            }
            const auto send = [&client](const Change& c)
            {
                const std::string contentType = "Content-Type: text/calendar; charset=utf-8";
                switch (c.kind)
                {
                case Change::Kind::Create:
                    // If-None-Match with a star lets the PUT through only when nothing is at that
                    // address yet, so an event put there by someone else is not overwritten.
                    return client.Send({"PUT", c.url, {"If-None-Match: *", contentType}, c.body});
                case Change::Kind::Update:
                case Change::Kind::ReplaceEdited:
                    // If-Match lets the PUT through only while the event still has the ETag the
                    // plan was made from; otherwise the server answers 412, which is handled
                    // below.
                    return client.Send({"PUT", c.url, {"If-Match: " + c.etag, contentType}, c.body});
                case Change::Kind::Delete:
                    break;
                }
                return client.Send({"DELETE", c.url, {"If-Match: " + c.etag}, {}});
            };
            HttpResponse response = send(change);
            bool adopted = false;
            // The retry is made once, as an Update with the ETag just found. When the lookup finds
            // nothing, response keeps the refusal and is reported below.
            if (change.kind == Change::Kind::Create && IsUidConflict(response))
            {
                // The plan's event is there under another name (another client imported the
                // plan's file): it is ours by its UID and is updated where it is.
                if (const auto found = FindByUid(client, collection, change.uid))
                {
                    change.kind = Change::Kind::Update;
                    change.url = found->first.url;
                    change.name = found->first.name;
                    change.etag = found->second;
                    response = send(change);
                    adopted = true;
                }
            }
            const std::lock_guard<std::mutex> guard(lock);
            if (!Succeeded(response, change))
            {
                if (failure)
                    return;
                // A refusal for the UID first: some servers send it as a 412.
                if (IsUidConflict(response))
                {
                    failure = PublishReport();
                    failure->outcome = PublishReport::Outcome::ServerFault;
                    failure->message = wxString::Format(
                        _("The calendar holds an event of this plan (%s) that cannot be found "
                          "to update it."),
                        wxString::FromUTF8(change.uid.c_str()));
                }
                else if (response.failure == HttpResponse::Failure::None &&
                         response.status == 412)
                {
                    failure = PublishReport();
                    failure->outcome = PublishReport::Outcome::ServerFault;
                    failure->message =
                        _("An event was changed on the server meanwhile; publish again.");
                    // The remembered ETag no longer fits the event on the server; without the
                    // entry the next publish cannot lean on it.
                    state.erase(change.uid);
                }
                else
                    failure = Failed(response, change.url);
                return;
            }
            if (change.kind == Change::Kind::Delete)
            {
                state.erase(change.uid);
                ++report.deleted;
            }
            else
            {
                // Without an ETag the event is fetched once at the next publish.
                state[change.uid] = {ETagOf(response), change.hash, change.name};
                // Exactly one counter goes up. adopted is asked first, since an adopted change has
                // become an Update by now and would be counted as one.
                ++(adopted                                          ? report.adopted
                   : change.kind == Change::Kind::ReplaceEdited ? report.editedReplaced
                   : change.kind == Change::Kind::Update        ? report.updated
                                                                : report.created);
            }
            ++done;
        }
    };
    // The threads hold references to these clients, so each sits behind a pointer and stays where
    // it is when the vector grows.
    std::vector<std::unique_ptr<HttpClient>> twins;
    std::vector<std::thread> workers;
    // Counting starts at 1 because the calling thread works too: ten changes make three extra
    // threads, two make one, and a single change or none makes no thread.
    for (size_t i = 1; i < std::min(Connections, changes.size()); ++i)
    {
        twins.push_back(http.Twin());
        workers.emplace_back(work, std::ref(*twins.back()));
    }
    work(http);
    // work refers to this function's locals, so the threads must end before it returns. After the
    // join, the shared values can be read without the lock.
    for (std::thread& worker : workers)
        worker.join();
    for (const auto& twin : twins)
        for (const auto& [method, count] : twin->sent)
            http.sent[method] += count;
    // The failure began as a fresh report, so the counts of what did succeed are copied over. A
    // stop before the first finished change gets no hint about the next publish, as nothing was
    // left half done.
    if (failure)
    {
        failure->created = report.created;
        failure->updated = report.updated;
        failure->deleted = report.deleted;
        failure->unchanged = report.unchanged;
        failure->adopted = report.adopted;
        failure->editedKept = report.editedKept;
        failure->editedReplaced = report.editedReplaced;
        failure->leftAlone = report.leftAlone;
        failure->outside = report.outside;
        failure->passwordAccepted = true;
        // New and changed events went first; old ones stay until the set is complete.
        if (failure->outcome != PublishReport::Outcome::Cancelled || done > 0)
            failure->message += " " + wxString(_("The next publish completes the set."));
        return *failure;
    }
    // Workers report progress before sending a change, so it takes this last call to reach 100
    // percent.
    tell();
    // Events that are gone from the server are forgotten.
    for (auto it = state.begin(); it != state.end();)
        it = planned.count(it->first) ? std::next(it) : state.erase(it);
    return report;
}

// A missing or unreadable file gives an empty state and no error, as before a first publish.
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
        // UID, ETag, hash; then, for an event taken over under another name, that name, and
        // "edited" for one the runner rewrote elsewhere.
        const wxArrayString fields = wxSplit(lines.GetNextToken(), '\t', '\0');
        // The flag belongs in the fifth field, so an edited event without a name of its own has an
        // empty fourth one. A line with the wrong number of fields or no UID is skipped, and the
        // rest still loads.
        if (fields.size() >= 3 && fields.size() <= 5 && !fields[0].empty())
            state[std::string(fields[0].utf8_str())] = {
                std::string(fields[1].utf8_str()), std::string(fields[2].utf8_str()),
                fields.size() >= 4 ? std::string(fields[3].utf8_str()) : std::string(),
                fields.size() == 5 && fields[4] == "edited"};
    }
    return state;
}

// Writes three fields for a plain event, four for one with a name and five for an edited one. An
// entry that fails the header check is left out without an error, so the next load does not know
// it.
bool SavePublishedState(const wxString& path, const PublishedState& state, wxString& error)
{
    std::string text;
    for (const auto& [uid, event] : state)
        // An ETag is a quoted string without tabs or line breaks.
        if (IsHeaderSafe(uid) && IsHeaderSafe(event.etag) && IsHeaderSafe(event.name))
            text += uid + "\t" + event.etag + "\t" + event.hash +
                    (event.name.empty() && !event.edited ? "" : "\t" + event.name) +
                    (event.edited ? "\tedited" : "") + "\n";
    // A file of the program's own beside the settings: a link there is not followed.
    return WriteChosenFileAtomically(path, text, error);
}
