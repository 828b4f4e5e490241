// The plan published to real calendar servers (Radicale and Xandikos on this computer), read
// back and compared with the calendar export.
#include "PlanFixtures.h"
#include "RadicaleServer.h"
#include "TempFolder.h"

#include "caldav/CalendarPublisher.h"
#include "caldav/DavXml.h"

#include <gtest/gtest.h>
#include <libical/ical.h>
#include <wx/ffile.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace
{
// An event as a calendar program shows it.
struct Shown
{
    // The start in iCalendar's own notation, such as 20270105 for a whole day.
    std::string date;
    std::string summary;
    std::string description;
    bool operator==(const Shown& other) const
    {
        return date == other.date && summary == other.summary && description == other.description;
    }
};

// The events of an iCalendar text by UID.
void AddEvents(const std::string& text, std::map<std::string, Shown>& events)
{
    // The component tree belongs to the pointer, and the texts libical returns belong to the tree;
    // they are copied into strings before it is freed.
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(
        icalparser_parse_string(text.c_str()), icalcomponent_free);
    // An ASSERT needs a function returning void, which is why the events go out through a
    // parameter. It leaves this helper alone; the test itself runs on.
    ASSERT_TRUE(calendar) << text;
    for (icalcomponent* event =
             icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT))
    {
        // libical gives a null pointer for a property the event lacks; it is shown as an empty
        // text.
        const auto plain = [](const char* value) { return std::string(value ? value : ""); };
        events[plain(icalcomponent_get_uid(event))] = {
            plain(icaltime_as_ical_string(icalcomponent_get_dtstart(event))),
            plain(icalcomponent_get_summary(event)), plain(icalcomponent_get_description(event))};
    }
}

// What the server should hold, taken from the calendar export rather than from the publisher's own
// texts, so the two ways of writing a plan are checked against each other.
std::map<std::string, Shown> ExportedEvents(const Plan& plan)
{
    std::map<std::string, Shown> events;
    AddEvents(PlanICalendar(plan, ZoneGuide(), wxDateTime::Now()), events);
    return events;
}

// A running server with one fresh calendar, and a publisher with the state it keeps between
// publishes. The members build on each other in this order: the publisher needs the client, and
// the calendar is made through it once the server runs.
template <class Server> struct ServerFixture
{
    Server server;
    HttpClient http{Server::User, Server::Password};
    CalendarPublisher publisher{http};
    std::string calendar;
    PublishedState state;

    ServerFixture()
    {
        // EXPECT rather than ASSERT, because an ASSERT returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(server.Running());
        wxString error;
        calendar = publisher.MakeCalendar(server.Url(), "Training plan", error);
        EXPECT_FALSE(calendar.empty()) << error;
    }

    PublishReport Publish(const Plan& plan,
                          const std::function<void(int done, int total)>& progress = {})
    {
        // The counts start anew, so Sent tells what this publish alone sent. The state is not
        // cleared: a second call works as a republish.
        http.sent.clear();
        return publisher.Publish(calendar, PlanEventCalendars(plan, ZoneGuide(), wxDateTime::Now()),
                                 state, progress);
    }

    // Every event on the server, read back with a calendar-query REPORT.
    std::map<std::string, Shown> ServerEvents()
    {
        // A client of its own, so reading back does not show up in the counts the tests compare.
        HttpClient reader(Server::User, Server::Password);
        const HttpResponse answer = reader.Send(
            {"REPORT",
             calendar,
             {"Depth: 1", "Content-Type: application/xml"},
             "<?xml version=\"1.0\"?><c:calendar-query xmlns:d=\"DAV:\" "
             "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop><c:calendar-data/></d:prop>"
             "<c:filter><c:comp-filter name=\"VCALENDAR\"/></c:filter></c:calendar-query>"});
        // 207 is WebDAV's Multi-Status, the answer a REPORT gives even when the calendar is empty.
        EXPECT_EQ(answer.status, 207) << answer.body;
        std::string error;
        std::map<std::string, Shown> events;
        for (const DavResource& resource : ParseMultistatus(answer.body, error))
            AddEvents(resource.calendarData, events);
        return events;
    }

    // An event another calendar program put into the same calendar.
    void PutForeign(const std::string& name, const std::string& uid)
    {
        // Sent past the publisher and its state, so the next publish meets an event it has no
        // record of.
        HttpClient other(Server::User, Server::Password);
        const HttpResponse answer = other.Send(
            {"PUT",
             calendar + name,
             {"Content-Type: text/calendar"},
             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Another//EN\r\nBEGIN:VEVENT\r\nUID:" +
                 uid +
                 "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270105\r\nSUMMARY:"
                 "Dentist\r\n"
                 "END:VEVENT\r\nEND:VCALENDAR\r\n"});
        // 201 means newly created: the name was free, and no event was written over.
        EXPECT_EQ(answer.status, 201) << answer.body;
    }
};

using Fixture = ServerFixture<RadicaleServer>;

int Sent(const HttpClient& http, const char* method)
{
    // A method that was not sent has no entry in the map. Looking it up with find leaves the map
    // as it is, so it can still be compared as a whole.
    const auto found = http.sent.find(method);
    return found == http.sent.end() ? 0 : found->second;
}
// The servers whose answers differ where it matters (a UID taken under another name: 403 on
// one, a multistatus holding 412 on the other).
template <class Server> class OnEachServer : public testing::Test
{
};
using Servers = testing::Types<RadicaleServer, XandikosServer>;
// Runs every TYPED_TEST of this suite once for each server, with the server's class as TypeParam.
TYPED_TEST_SUITE(OnEachServer, Servers);
} // namespace

// Publishes the same plan three times: to an empty calendar, again with the state kept, and once
// more with the state lost. The first has to write everything and the other two nothing.
TYPED_TEST(OnEachServer, TheServerHoldsThePlanAsExportedAndARepublishSendsNothing)
{
    ServerFixture<TypeParam> f;
    const auto plan = MakePlan(Marathon, High, wxDateTime(18, wxDateTime::Apr, 2027));
    std::vector<std::pair<int, int>> told;
    const PublishReport first =
        f.Publish(*plan, [&](int done, int total) { told.emplace_back(done, total); });
    ASSERT_EQ(first.outcome, PublishReport::Outcome::Done) << first.message;
    // The window hears of the way at most once per hundredth, and of its end.
    EXPECT_LE(told.size(), 101u);
    // An ASSERT because back() on an empty vector is not allowed.
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), std::make_pair(CountCalendarEvents(*plan), CountCalendarEvents(*plan)));
    EXPECT_EQ(first.created, CountCalendarEvents(*plan));
    // One PUT for each event: none was sent twice, and none went through another method.
    EXPECT_EQ(Sent(f.http, "PUT"), CountCalendarEvents(*plan));
    EXPECT_EQ(f.ServerEvents(), ExportedEvents(*plan));

    // Nothing changed: one look at the calendar's ETags, nothing sent.
    const PublishReport again = f.Publish(*plan);
    EXPECT_EQ(again.outcome, PublishReport::Outcome::Done) << again.message;
    EXPECT_EQ(again.unchanged, CountCalendarEvents(*plan));
    // The whole map is compared, so a request by any other method would fail the test, not just a
    // write.
    EXPECT_EQ(f.http.sent, (std::map<std::string, int>{{"PROPFIND", 1}}));

    // Another computer without our state reads the events once and sends nothing either.
    f.state.clear();
    const PublishReport elsewhere = f.Publish(*plan);
    EXPECT_EQ(elsewhere.unchanged, CountCalendarEvents(*plan));
    // Writes alone are counted here. Without its state the publisher has to look at the events, so
    // reading requests are expected.
    EXPECT_EQ(Sent(f.http, "PUT") + Sent(f.http, "DELETE"), 0);
}

// Two changes of the plan with another program's events in the same calendar. Moving days keeps
// the events' UIDs, so they are updated in place; a new race date gives new UIDs, so the old set
// is deleted and the new one created.
TEST(CalendarPublish, MovedDaysChangeOnlyTheirEventsAndANewRaceReplacesTheSet)
{
    Fixture f;
    const wxDateTime race(18, wxDateTime::Apr, 2027);
    const auto plan = MakePlan(HalfMarathon, Medium, race);
    ASSERT_EQ(f.Publish(*plan).outcome, PublishReport::Outcome::Done);
    f.PutForeign("dentist.ics", "dentist-1@elsewhere");
    // Named like ours but not ours: never touched.
    f.PutForeign("lookalike%40strivora.ics", "lookalike@strivora");

    // Tuesday's and Thursday's trainings swapped.
    WeekDayOrder order = IdentityWeekDayOrder();
    // The order is indexed by weekday with Monday as 0, so 1 and 3 are Tuesday and Thursday.
    std::swap(order[1], order[3]);
    const auto moved = MakePlan(HalfMarathon, Medium, race, order);
    int movedEvents = 0;
    const auto before = ExportedEvents(*plan);
    // Counts the events that look different after the swap. The lookup by at() throws if the moved
    // plan had a UID the first one lacks, so it also checks that the UIDs stay.
    for (const auto& [uid, event] : ExportedEvents(*moved))
        movedEvents += !(before.at(uid) == event);
    // Were nothing moved, the counts below would agree at zero and prove nothing.
    ASSERT_GT(movedEvents, 0);
    const PublishReport swap = f.Publish(*moved);
    ASSERT_EQ(swap.outcome, PublishReport::Outcome::Done) << swap.message;
    EXPECT_EQ(swap.updated, movedEvents);
    EXPECT_EQ(swap.created + swap.deleted, 0);
    EXPECT_EQ(Sent(f.http, "PUT"), movedEvents);
    EXPECT_EQ(Sent(f.http, "DELETE"), 0);

    const auto later = MakePlan(HalfMarathon, Medium, race + wxDateSpan::Weeks(2), order);
    const PublishReport replaced = f.Publish(*later);
    ASSERT_EQ(replaced.outcome, PublishReport::Outcome::Done) << replaced.message;
    // Created and deleted both cover a full set, so no event was carried over from the old race.
    EXPECT_EQ(replaced.created, CountCalendarEvents(*later));
    EXPECT_EQ(replaced.deleted, CountCalendarEvents(*moved));
    auto expected = ExportedEvents(*later);
    const auto onServer = f.ServerEvents();
    ASSERT_TRUE(onServer.count("dentist-1@elsewhere")) << "another program's event survives";
    ASSERT_TRUE(onServer.count("lookalike@strivora"));
    // The foreign events are added as the server shows them. The comparison of the whole maps then
    // also proves that nothing of the old plan is left behind.
    expected["dentist-1@elsewhere"] = onServer.at("dentist-1@elsewhere");
    expected["lookalike@strivora"] = onServer.at("lookalike@strivora");
    EXPECT_EQ(onServer, expected);
}

// Two ways to fail, then the recovery. A refused password must leave the calendar empty, and a
// server that stops half way must leave a state from which the next publish finishes the work.
TEST(CalendarPublish, AWrongPasswordOrAServerGoneChangesNothingAndTheNextPublishCompletes)
{
    Fixture f;
    const auto plan = MakePlan(Km10, Low, wxDateTime(18, wxDateTime::Apr, 2027));
    {
        // Client, publisher and state are local to this block, so the failed try leaves no trace
        // in the fixture's state used below.
        HttpClient wrong(RadicaleServer::User, "not the password");
        CalendarPublisher publisher(wrong);
        PublishedState state;
        const PublishReport report = publisher.Publish(
            f.calendar, PlanEventCalendars(*plan, ZoneGuide(), wxDateTime::Now()), state);
        EXPECT_EQ(report.outcome, PublishReport::Outcome::WrongPassword);
        EXPECT_NE(report.message.Find("user name or password"), wxNOT_FOUND) << report.message;
        EXPECT_FALSE(report.passwordAccepted);
        EXPECT_TRUE(f.ServerEvents().empty());
    }

    // The server stops after 20 events (a few more may be under way on other connections).
    const std::vector<EventCalendar> events =
        PlanEventCalendars(*plan, ZoneGuide(), wxDateTime::Now());
    // The progress callback serves as the trigger: once 20 events are reported done it stops the
    // server in the middle of the publish.
    const PublishReport cut = f.publisher.Publish(f.calendar, events, f.state,
                                                  [&](int done, int)
                                                  {
                                                      if (done >= 20)
                                                          f.server.Stop();
                                                  });
    EXPECT_EQ(cut.outcome, PublishReport::Outcome::Unreachable);
    // The lower bound follows from the trigger; the upper one makes sure the publish really was
    // cut short, or the second half of the test would have nothing to finish.
    EXPECT_GE(cut.created, 20);
    EXPECT_LT(cut.created, CountCalendarEvents(*plan));
    EXPECT_NE(cut.message.Find("cannot be reached"), wxNOT_FOUND) << cut.message;
    EXPECT_TRUE(cut.passwordAccepted) << "the server took the password before it stopped";

    // The calendar's address is used again, so the server has to come back at the same place with
    // the events it had stored.
    ASSERT_TRUE(f.server.Start());
    const PublishReport rest = f.Publish(*plan);
    ASSERT_EQ(rest.outcome, PublishReport::Outcome::Done) << rest.message;
    // A write the server did but could not confirm as it stopped counts as unchanged now.
    EXPECT_EQ(rest.created + rest.unchanged, CountCalendarEvents(*plan));
    // What was confirmed before the stop has to be recognised as there: the state must have been
    // kept although the publish failed.
    EXPECT_GE(rest.unchanged, cut.created);
    EXPECT_EQ(f.ServerEvents(), ExportedEvents(*plan));
}

// The second user's password is right but the calendar is not theirs, so the outcome has to be
// ReadOnly and not WrongPassword.
TEST(CalendarPublish, AnotherUsersCalendarIsReadOnly)
{
    Fixture f;
    const auto plan = MakePlan(Km5, Low, wxDateTime(18, wxDateTime::Apr, 2027));
    HttpClient bob(RadicaleServer::OtherUser, RadicaleServer::OtherPassword);
    PublishedState state;
    const PublishReport report = CalendarPublisher(bob).Publish(
        f.calendar, PlanEventCalendars(*plan, ZoneGuide(), wxDateTime::Now()), state);
    EXPECT_EQ(report.outcome, PublishReport::Outcome::ReadOnly);
    EXPECT_NE(report.message.Find("read-only"), wxNOT_FOUND) << report.message;
    EXPECT_EQ(report.created, 0);
    // Read back as the owner, which shows the calendar itself is untouched and not merely hidden
    // from the other user.
    EXPECT_TRUE(f.ServerEvents().empty());
}

TEST(CalendarPublish, CalendarsAreListedAndMade)
{
    Fixture f;
    wxString error;
    // Starts from the server's address alone: the calendar's address has to be found from there.
    // The one entry expected is the calendar the fixture made.
    std::vector<CalendarInfo> calendars = f.publisher.FindCalendars(f.server.Url(), error);
    ASSERT_EQ(calendars.size(), 1u) << error;
    EXPECT_EQ(calendars[0].name, "Training plan");
    EXPECT_EQ(calendars[0].url, f.calendar);
    // The calendar's own address lists itself.
    calendars = f.publisher.FindCalendars(f.calendar, error);
    ASSERT_EQ(calendars.size(), 1u);
    EXPECT_EQ(calendars[0].url, f.calendar);

    HttpClient wrong(RadicaleServer::User, "wrong");
    CalendarPublisher refused(wrong);
    // An empty list alone could also mean a user without calendars, so the message is checked as
    // well.
    EXPECT_TRUE(refused.FindCalendars(f.server.Url(), error).empty());
    EXPECT_NE(error.Find("user name or password"), wxNOT_FOUND) << error;
}

TEST(CalendarPublish, PlainHttpGoesOnlyToThisComputer)
{
    // Plain http is allowed for this computer's addresses in their three spellings.
    // 127.0.0.1.example.org begins like one of them but names another host, so comparing the
    // beginning of the address would not do. ftp is refused even for this computer.
    const struct
    {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://calendar.example.org/dav/", true},
        {"http://127.0.0.1:5232/", true},
        {"http://localhost/dav/", true},
        {"http://[::1]:8080/", true},
        {"http://calendar.example.org/dav/", false},
        {"ftp://127.0.0.1/", false},
        {"http://127.0.0.1.example.org/", false},
        {"not an address", false},
    };
    for (const auto& c : cases)
    {
        std::string why;
        EXPECT_EQ(IsAllowedUrl(c.url, why), c.allowed) << c.url << ": " << why;
    }
    HttpClient http("anna", "secret");
    // The client itself refuses, so the rule holds also for a caller that did not ask IsAllowedUrl
    // first. The empty count shows that it stops before a request goes out.
    const HttpResponse answer = http.Send({"PROPFIND", "http://calendar.example.org/", {}, {}});
    EXPECT_EQ(answer.failure, HttpResponse::Failure::Refused);
    EXPECT_TRUE(http.sent.empty()) << "nothing was sent";
}

TEST(CalendarPublish, AnswersThatAreNoMultistatusAreSaidSo)
{
    // In turn: nothing, a web page such as a login form, a multistatus outside the DAV: namespace,
    // and one cut off in the middle of a response.
    for (const char* text : {"", "<html>Login</html>", "<?xml version=\"1.0\"?><multistatus/>",
                             "<d:multistatus xmlns:d=\"DAV:\"><d:response>"})
    {
        std::string error;
        EXPECT_TRUE(ParseMultistatus(text, error).empty()) << text;
    }
    std::string error;
    // A usual answer: properties the server has come in a block with status 200, those it lacks in
    // one with 404. The missing display name must not cost the resource its ETag.
    const auto found = ParseMultistatus(
        "<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/a/b.ics</d:href><d:propstat>"
        "<d:prop><d:getetag>\"e1\"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status>"
        "</d:propstat><d:propstat><d:prop><d:displayname/></d:prop><d:status>HTTP/1.1 404 Not "
        "Found</d:status></d:propstat></d:response></d:multistatus>",
        error);
    ASSERT_EQ(found.size(), 1u) << error;
    EXPECT_EQ(found[0].href, "/a/b.ics");
    // The quotes are part of an ETag and have to be kept.
    EXPECT_EQ(found[0].etag, "\"e1\"");
}

// Follows one plan through a calendar others write to as well. Events already there under other
// names are taken over, a name held by a stranger is left alone, and an edit made elsewhere stays
// until the plan itself changes that training.
TYPED_TEST(OnEachServer, ThePlanUnderOtherNamesIsAdoptedAndEditsElsewhereFollowTheRule)
{
    ServerFixture<TypeParam> f;
    const wxDateTime race(18, wxDateTime::Apr, 2027);
    const auto plan = MakePlan(Km10, Medium, race);
    const std::vector<EventCalendar> events =
        PlanEventCalendars(*plan, ZoneGuide(), wxDateTime::Now());
    // Another client imported the plan's file once: two events under names of its own.
    HttpClient other(TypeParam::User, TypeParam::Password);
    // The plan's own texts are sent, so the UIDs are those of the plan while the names are not.
    // The publisher has to find them by UID.
    for (size_t i : {size_t(0), size_t(1)})
        ASSERT_EQ(other
                      .Send({"PUT",
                             f.calendar + "imported-" + std::to_string(i) + ".ics",
                             {"Content-Type: text/calendar"},
                             events[i].text})
                      .status,
                  201);
    // And an event of its own sits at the name of a third.
    const std::string thirdUid(events[2].uid.utf8_str());
    f.PutForeign(thirdUid + ".ics", "squatter-1@elsewhere");

    const PublishReport first = f.Publish(*plan);
    ASSERT_EQ(first.outcome, PublishReport::Outcome::Done) << first.message;
    EXPECT_EQ(first.adopted, 2);
    EXPECT_EQ(first.leftAlone, 1) << "the taken name is said, not skipped in silence";
    // Three fewer than the plan has: two were adopted, and one could not be written because its
    // name is taken.
    EXPECT_EQ(first.created, CountCalendarEvents(*plan) - 3);
    auto expected = ExportedEvents(*plan);
    // The third event is missing from the server and the stranger's is there instead, so both are
    // taken out before the maps are compared.
    expected.erase(thirdUid);
    auto onServer = f.ServerEvents();
    ASSERT_TRUE(onServer.count("squatter-1@elsewhere"));
    onServer.erase("squatter-1@elsewhere");
    EXPECT_EQ(onServer, expected) << "each of the plan's events once";
    // The adopted events are known by their names from now on: nothing is sent again.
    const PublishReport again = f.Publish(*plan);
    // One short of the plan again: the event whose name is taken stays out on later publishes too.
    EXPECT_EQ(again.unchanged, CountCalendarEvents(*plan) - 1);
    EXPECT_EQ(Sent(f.http, "PUT") + Sent(f.http, "DELETE"), 0);

    // The runner renames a training in a client that drops properties it does not know.
    const std::string editedUid(events[3].uid.utf8_str());
    std::string edited = events[3].text;
    // Exchanges the summary up to its line end and keeps the line break. The text is the one
    // before MarkedEvent adds its hash, so the event arrives as if the client had dropped that
    // property.
    const size_t summary = edited.find("SUMMARY:");
    edited.replace(summary, edited.find("\r\n", summary) - summary, "SUMMARY:Tempo with Eva");
    // Written over what is there: 201 or 204, as the server likes.
    const long rewritten = other
                               .Send({"PUT",
                                      f.calendar + EscapedSegment(editedUid) + ".ics",
                                      {"Content-Type: text/calendar"},
                                      edited})
                               .status;
    ASSERT_TRUE(rewritten == 201 || rewritten == 204) << rewritten;
    const PublishReport kept = f.Publish(*plan);
    ASSERT_EQ(kept.outcome, PublishReport::Outcome::Done) << kept.message;
    // The plan has not changed since, so the edit wins; it is reported as kept, and no PUT goes
    // out.
    EXPECT_EQ(kept.editedKept, 1);
    EXPECT_EQ(Sent(f.http, "PUT"), 0);
    EXPECT_EQ(f.ServerEvents().at(editedUid).summary, "Tempo with Eva");

    // The plan moves that training: the plan's version replaces the edit, on its new day.
    WeekDayOrder order = IdentityWeekDayOrder();
    // "w1-d3-…": the training's day in the plan's week.
    const int day = std::stoi(editedUid.substr(editedUid.find("-d") + 2));
    // The training changes places with the following day; the remainder takes day 6 on to day 0.
    std::swap(order[static_cast<size_t>(day)], order[static_cast<size_t>((day + 1) % 7)]);
    const auto moved = MakePlan(Km10, Medium, race, order);
    const auto movedEvents = ExportedEvents(*moved);
    // Makes sure the swap really moved the edited training; on an unchanged day the edit would
    // rightly stay.
    ASSERT_NE(movedEvents.at(editedUid).date, ExportedEvents(*plan).at(editedUid).date);
    const PublishReport replaced = f.Publish(*moved);
    ASSERT_EQ(replaced.outcome, PublishReport::Outcome::Done) << replaced.message;
    EXPECT_EQ(replaced.editedReplaced, 1);
    // The comparison covers date, summary and description, so the runner's title has to be gone
    // along with the old day.
    EXPECT_EQ(f.ServerEvents().at(editedUid), movedEvents.at(editedUid));
}

// Writes the state to a file and reads it back, then reads a file with fewer fields a line.
TEST(CalendarPublish, TheKnownEventsSurviveTheirFileAndOlderFilesStillRead)
{
    TempFolder folder;
    const wxString path = folder.File("published");
    PublishedState state;
    // Four events for the four combinations of a name given or empty and edited or not, so an
    // empty field in the middle of a line cannot shift the ones after it unnoticed.
    state["w1-a@strivora"] = {"\"e1\"", "h1", "", false};
    state["w1-b@strivora"] = {"\"e2\"", "h2", "imported-0.ics", false};
    state["w1-c@strivora"] = {"\"e3\"", "h3", "", true};
    state["w1-d@strivora"] = {"\"e4\"", "h4", "imported-1.ics", true};
    wxString error;
    ASSERT_TRUE(SavePublishedState(path, state, error)) << error;
    const PublishedState read = LoadPublishedState(path);
    ASSERT_EQ(read.size(), state.size());
    for (const auto& [uid, event] : state)
    {
        // Adds the UID to a failure's message, which would otherwise not tell which round of the
        // loop it came from.
        SCOPED_TRACE(uid);
        EXPECT_EQ(read.at(uid).etag, event.etag);
        EXPECT_EQ(read.at(uid).hash, event.hash);
        EXPECT_EQ(read.at(uid).name, event.name);
        EXPECT_EQ(read.at(uid).edited, event.edited);
    }
    // A file of the version before: three fields a line.
    wxFFile older(path, "wb");
    // UID, ETag and hash with tabs between them; the name and the edited mark are missing. Opening
    // with "wb" replaces the file saved above.
    older.Write(wxString("w1-a@strivora\t\"e1\"\th1\n"));
    older.Close();
    const PublishedState old = LoadPublishedState(path);
    ASSERT_EQ(old.size(), 1u);
    EXPECT_EQ(old.at("w1-a@strivora").hash, "h1");
    // The missing mark has to read as not edited.
    EXPECT_FALSE(old.at("w1-a@strivora").edited);
}

// iCalendar limits a line to 75 octets without its line break; longer ones are folded, going on
// after a line break and a blank. The hash the publisher adds has to follow that too and still
// read back whole.
TEST(CalendarPublish, ThePublishedEventKeepsItsLinesWithinTheLimit)
{
    const auto plan = MakePlan(Marathon, High, wxDateTime(18, wxDateTime::Apr, 2027));
    const std::vector<EventCalendar> events =
        PlanEventCalendars(*plan, ZoneGuide(), wxDateTime::Now());
    for (const EventCalendar& event : {events.front(), events.back()})
    {
        std::string hash;
        const std::string marked = CalendarPublisher::MarkedEvent(event, hash);
        // The property's name stands at the start of its line and so is found in the folded text;
        // the value may be split, which is why it is compared later through the parser.
        ASSERT_NE(marked.find("X-STRIVORA-HASH:"), std::string::npos);
        for (size_t start = 0; start < marked.size();)
        {
            const size_t end = marked.find("\r\n", start);
            // Also proves that the text ends with a line break: a last line without one would find
            // no end here.
            ASSERT_NE(end, std::string::npos);
            EXPECT_LE(end - start, 75u) << marked.substr(start, end - start);
            // Steps over the two characters of the line break. The blank that opens a continued
            // line is counted as part of that line.
            start = end + 2;
        }
        // Unfolded, the hash reads back whole.
        std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(
            icalparser_parse_string(marked.c_str()), icalcomponent_free);
        ASSERT_TRUE(calendar);
        icalcomponent* vevent =
            icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
        bool found = false;
        // An event may have several X- properties, so the loop goes through them and looks for the
        // one with both the right name and the hash MarkedEvent returned.
        for (icalproperty* p = icalcomponent_get_first_property(vevent, ICAL_X_PROPERTY); p;
             p = icalcomponent_get_next_property(vevent, ICAL_X_PROPERTY))
            found = found || (std::string(icalproperty_get_x_name(p)) == "X-STRIVORA-HASH" &&
                              std::string(icalproperty_get_x(p)) == hash);
        EXPECT_TRUE(found);
    }
}
