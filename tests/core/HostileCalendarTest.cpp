// A calendar server that answers against the runner: hrefs elsewhere, redirects, header
// breaking tags, huge and slow answers. Nothing may be written outside the chosen
// calendar, no password go elsewhere, no answer hold the program.
#include "HostileServer.h"

#include "caldav/CalendarPublisher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Reply = HostileServer::Reply;
using Request = HostileServer::Request;

// The one event of the plan under test. With .ics appended it is also the resource name that the
// broken-tag case lists as already taken.
const char* const Planned = "w1-d0-0-1-0-20270418@strivora";

// The marked form carries the two X-STRIVORA lines that show an event as the program's own; the
// unmarked form is what the test hands in for publishing.
std::string EventText(const std::string& uid, bool marked)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
           "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270105\r\nSUMMARY:Tempo Run 2\r\n" +
           (marked ? "X-STRIVORA-PLAN:1\r\nX-STRIVORA-HASH:old\r\n" : "") +
           "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Without data the calendar-data element is left out, as in a plain listing. The href and tag go
// in unescaped, which lets a case slip character references into the XML.
std::string Response(const std::string& href, const std::string& etag,
                     const std::string& data = std::string())
{
    return "<d:response><d:href>" + href + "</d:href><d:propstat><d:prop><d:getetag>" + etag +
           "</d:getetag>" +
           (data.empty() ? "" : "<c:calendar-data>" + data + "</c:calendar-data>") +
           "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
}

// Declares both prefixes that Response uses; without them the answer would not be valid namespaced
// XML.
std::string Multistatus(const std::string& responses)
{
    return "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\" "
           "xmlns:c=\"urn:ietf:params:xml:ns:caldav\">" +
           responses + "</d:multistatus>";
}

// 207 is WebDAV's Multi-Status, the normal code for PROPFIND and REPORT answers.
Reply Xml(const std::string& text)
{
    Reply reply;
    reply.status = 207;
    reply.headers = "Content-Type: application/xml\r\n";
    reply.body = text;
    return reply;
}

// A calendar at /cal/ that lists `listing` and otherwise behaves: every event asked for is
// one of ours, writes succeed.
Reply Calendar(const Request& request, const std::string& listing)
{
    // The collection lists itself first, as WebDAV servers do, so the publisher has to tell it
    // from the events.
    if (request.method == "PROPFIND")
        return Xml(Multistatus(Response("/cal/", "") + listing));
    if (request.method == "REPORT")
    {
        std::string found;
        // Finds the requested hrefs by plain text search, so it relies on the client writing
        // exactly this tag. The 8 is the length of the opening tag. The uid is the part after the
        // last slash without the four characters of ".ics".
        for (size_t at = request.body.find("<d:href>"); at != std::string::npos;
             at = request.body.find("<d:href>", at + 1))
        {
            const size_t end = request.body.find("</d:href>", at);
            const std::string href = request.body.substr(at + 8, end - at - 8);
            const std::string name = href.substr(href.rfind('/') + 1);
            found += Response(href, "\"e1\"", EventText(name.substr(0, name.size() - 4), true));
        }
        return Xml(Multistatus(found));
    }
    Reply done;
    // A PUT is answered with 201 for created, and other methods, such as DELETE, with 204 for no
    // content.
    done.status = request.method == "PUT" ? 201 : 204;
    done.headers = "ETag: \"new\"\r\n";
    return done;
}

// Takes one header line without its line end, which is added here.
Reply Answer(int status, const std::string& header)
{
    Reply reply;
    reply.status = status;
    reply.headers = header + "\r\n";
    return reply;
}

std::vector<EventCalendar> OneEvent()
{
    return {{Planned, EventText(Planned, false)}};
}
} // namespace

TEST(HostileCalendar, NothingOutsideTheCalendarIsTouchedAndNoPasswordLeaves)
{
    // Another server on another loopback address: it must never hear from the program.
    HostileServer elsewhere([](const Request&) { return Answer(401, "WWW-Authenticate: Basic"); },
                            "127.0.0.2");
    const std::string other = elsewhere.Url();
    // A single small response, repeated in the case below until the answer reaches its size.
    const std::string huge = Response("/cal/x.ics", "\"x\"");
    const struct
    {
        const char* label;
        HostileServer::Script script;
        PublishReport::Outcome outcome;
        const char* message;
        // Counts listed resources that are not directly in the calendar, which includes those in a
        // folder below it.
        int outside;
        // Counts planned events that were not written because their place is taken by something
        // the publisher will not overwrite.
        int leftAlone;
    } cases[] = {
        {"an href up and out of the calendar",
         [](const Request& r)
         { return Calendar(r, Response("../../other/w9-d0-0-0-0-1@strivora.ics", "\"o\"")); },
         PublishReport::Outcome::Done, "", 1, 0},
        {"an href in a folder below the calendar",
         [](const Request& r)
         { return Calendar(r, Response("/cal/deeper/w9-d0-0-0-0-1@strivora.ics", "\"o\"")); },
         PublishReport::Outcome::Done, "", 1, 0},
        {"an escaped slash and escaped dots",
         [](const Request& r)
         {
             // Decoded, %2e%2e%2F is "../", so a check of the raw text alone would miss the way
             // out. Two such hrefs are listed, hence an outside count of 2.
             return Calendar(r, Response("/cal/%2e%2e%2Fother%2Fw9-d0-0-0-0-1@strivora.ics",
                                         "\"o\"") +
                                    Response("/cal/..%2Fw9-d0-0-0-0-2@strivora.ics", "\"o\""));
         },
         PublishReport::Outcome::Done, "", 2, 0},
        {"an absolute href on another server",
         [other](const Request& r)
         { return Calendar(r, Response(other + "cal/w9-d0-0-0-0-1@strivora.ics", "\"o\"")); },
         PublishReport::Outcome::Done, "", 1, 0},
        {"a tag that breaks a header open",
         [](const Request& r)
         {
             // The XML parser turns the references into CR and LF. Put into an If-Match header,
             // the tag would start a new header line, so the event is left alone and not written.
             return Calendar(r, Response(std::string("/cal/") + Planned + ".ics",
                                         "\"c&#13;&#10;X-Injected2: yes&#13;&#10;\""));
         },
         PublishReport::Outcome::Done, "", 0, 1},
        {"a redirect to another server",
         [other](const Request&)
         { return Answer(301, "Location: " + other + "cal/"); },
         PublishReport::Outcome::ServerFault, "answered 301", 0, 0},
        {"an answer of 200 MB",
         [huge](const Request&)
         {
             Reply reply = Xml(huge);
             // 200u << 20 is 209,715,200 bytes; divided by the size of one response it gives the
             // number of repeats.
             reply.repeat = (200u << 20) / huge.size();
             return reply;
         },
         PublishReport::Outcome::ServerFault, "too large", 0, 0},
        {"a small answer of 150 000 resources",
         [](const Request&)
         {
             // About 53 bytes for each resource make roughly 8 MB, far less than the case above,
             // yet the number of entries is enough to have it refused.
             std::string many;
             for (int i = 0; i < 150000; ++i)
                 many += "<d:response><d:href>/cal/" + std::to_string(i) + "</d:href></d:response>";
             return Xml(Multistatus(many));
         },
         PublishReport::Outcome::ServerFault, "too large", 0, 0},
        {"an answer of a byte a second",
         [](const Request&)
         {
             Reply reply = Xml(Multistatus(""));
             // One second between bytes stays below the 16 bytes per second that the test's limits
             // demand.
             reply.pause = std::chrono::milliseconds(1000);
             return reply;
         },
         PublishReport::Outcome::ServerFault, "too slowly", 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Server, client and published state are new for each case, so neither a connection nor
        // remembered events carry over.
        HostileServer server(c.script);
        HttpClient http("anna", "secret");
        // Short enough for a test; the program's own are seconds longer.
        http.limits.slowSeconds = 1;
        http.limits.slowBytesPerSecond = 16;
        http.limits.requestSeconds = 2;
        CalendarPublisher publisher(http);
        PublishedState state;
        const PublishReport report = publisher.Publish(server.Url("/cal/"), OneEvent(), state);
        EXPECT_EQ(report.outcome, c.outcome) << report.message;
        EXPECT_NE(report.message.Find(c.message), wxNOT_FOUND) << report.message;
        EXPECT_EQ(report.outside, c.outside);
        EXPECT_EQ(report.leftAlone, c.leftAlone);
        for (const Request& request : server.Received())
        {
            // rfind with position 0 can only match at the very start, so this tests that the path
            // begins with /cal/.
            EXPECT_EQ(request.path.rfind("/cal/", 0), 0u) << request.method << " " << request.path;
            // The listed w9 events are not in the plan, and this server would present any of them
            // as marked. A publisher that trusted the listing could take them for its own outdated
            // events and delete them.
            EXPECT_NE(request.method, "DELETE") << request.path;
            EXPECT_FALSE(request.HasHeader("X-Injected2")) << request.method;
            // The password goes with each request at once: nothing is sent twice.
            EXPECT_TRUE(request.HasHeader("Authorization: Basic ")) << request.method;
        }
        // The planned event is written unless the answer was refused or its place is taken.
        int puts = 0;
        for (const Request& request : server.Received())
            puts += request.method == "PUT";
        // The four cases with outside hrefs expect one PUT, since a strange entry must not keep
        // the plan from being published. The broken tag and the refused answers expect none.
        EXPECT_EQ(puts, c.outcome == PublishReport::Outcome::Done && c.leftAlone == 0 ? 1 : 0);
    }
    // Checked once after the loop, because this server lives through all the cases and several of
    // them point at it.
    EXPECT_TRUE(elsewhere.Received().empty()) << "the other server heard nothing";
}

TEST(HostileCalendar, AClientSendsOnlyToTheServerItBeganWith)
{
    HostileServer first([](const Request&) { return Xml(Multistatus("")); });
    HostileServer second([](const Request&) { return Xml(Multistatus("")); }, "127.0.0.2");
    HttpClient http("anna", "secret");
    // This first request ties the client to the server's address; later requests are measured
    // against it.
    EXPECT_EQ(http.Send({"PROPFIND", first.Url("/cal/"), {}, {}}).status, 207);
    const HttpResponse elsewhere = http.Send({"DELETE", second.Url("/cal/a.ics"), {}, {}});
    // Refused is a failure of the client itself, given without contacting the server, as the empty
    // record of the second one confirms below.
    EXPECT_EQ(elsewhere.failure, HttpResponse::Failure::Refused);
    // Its twins, on their own connections, as well.
    EXPECT_EQ(http.Twin()->Send({"DELETE", second.Url("/cal/a.ics"), {}, {}}).failure,
              HttpResponse::Failure::Refused);
    // The address is right this time, but the line break inside the header value would add a
    // second header. The request must be refused as a whole.
    const HttpResponse injected =
        http.Send({"PUT", first.Url("/cal/a.ics"), {"If-Match: \"a\r\nX-Injected: 1\""}, "x"});
    EXPECT_EQ(injected.failure, HttpResponse::Failure::Refused);
    EXPECT_TRUE(second.Received().empty());
    // Only the PROPFIND arrived; the refused PUT must not have been sent even in part.
    EXPECT_EQ(first.Received().size(), 1u);
}

TEST(HostileCalendar, AddressesInAnswersArePlacedAgainstTheCalendar)
{
    const std::string calendar = "https://dav.example.org/anna/plan/";
    using Kind = PlaceInCollection::Kind;
    const struct
    {
        const char* href;
        Kind kind;
        const char* name;
    } cases[] = {
        {"/anna/plan/w1@strivora.ics", Kind::Inside, "w1@strivora.ics"},
        {"w1%40strivora.ics", Kind::Inside, "w1@strivora.ics"},
        {"https://dav.example.org/anna/plan/a%20b.ics", Kind::Inside, "a b.ics"},
        {"https://DAV.example.org:443/anna/plan/a.ics", Kind::Inside, "a.ics"},
        {"/anna/plan/", Kind::Itself, ""},
        {"/anna/plan", Kind::Itself, ""},
        {"/anna/plan/sub/", Kind::Inside, "sub"},
        {"/anna/plan/sub/a.ics", Kind::Outside, ""},
        {"../other/a.ics", Kind::Outside, ""},
        {"/anna/plan/../other/a.ics", Kind::Outside, ""},
        {"/anna/plan/%2e%2e", Kind::Outside, ""},
        {"/anna/plan/a%2Fb.ics", Kind::Outside, ""},
        {"/anna/plan/a%0D%0Ab.ics", Kind::Outside, ""},
        {"/anna/plan/a.ics?x=1", Kind::Outside, ""},
        {"/anna/planner/a.ics", Kind::Outside, ""},
        {"http://dav.example.org/anna/plan/a.ics", Kind::Outside, ""},
        {"https://dav.example.org:8443/anna/plan/a.ics", Kind::Outside, ""},
        {"https://evil.example.org/anna/plan/a.ics", Kind::Outside, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.href);
        const PlaceInCollection place = PlaceOf(calendar, c.href);
        EXPECT_EQ(place.kind, c.kind);
        EXPECT_EQ(place.name, c.name);
        // The address begins with the calendar's own spelling even for the href written with DAV
        // and :443, so later requests go to the server as the user named it.
        if (c.kind == Kind::Inside)
            EXPECT_EQ(place.url.rfind(calendar, 0), 0u) << place.url;
    }
}
