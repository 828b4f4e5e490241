// What a publish sends, decided from the calendar's listing, what was fetched of it and what
// this computer knows it published: no network.
#include "caldav/PublishPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The hrefs in the listings resolve against this address, so an absolute path must begin with
// /anna/plan/ to count as inside the calendar.
const std::string Calendar = "https://dav.example.org/anna/plan/";

// The etag keeps its double quotes, as a server sends it, and calendarData stays unset because a
// listing carries no event text.
DavResource Listed(const std::string& href, const std::string& etag, bool calendar = false)
{
    DavResource resource;
    resource.href = href;
    resource.etag = etag;
    resource.isCalendar = calendar;
    return resource;
}

// `marked` decides whether the two X-STRIVORA properties are written. Without it `hash` is
// ignored, and the text looks like an event saved by a client that dropped them.
std::string Event(const std::string& uid, bool marked, const std::string& hash = "sent")
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
           "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270105\r\n" +
           (marked ? "X-STRIVORA-PLAN:1\r\nX-STRIVORA-HASH:" + hash + "\r\n" : "") +
           "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

DavResource Fetched(const std::string& href, const std::string& etag, const std::string& data)
{
    DavResource resource = Listed(href, etag);
    resource.calendarData = data;
    return resource;
}
} // namespace

TEST(PublishPlan, TheListingIsSortedAndOnlyWhatWasAskedForIsRead)
{
    PublishedState state;
    // Only same@strivora is listed below under the etag recorded here, so its hash can come from
    // the state. The other two are listed under new etags, and adopted@strivora is tied to its
    // file by the recorded name, since imported-0.ics says nothing of its uid.
    state["same@strivora"] = {"\"s\"", "h-same", "", false};
    state["moved@strivora"] = {"\"old\"", "h-moved", "", false};
    state["adopted@strivora"] = {"\"a\"", "h-adopted", "imported-0.ics", false};
    const std::vector<DavResource> listed = {
        Listed("/anna/plan/", "", true),
        Listed("/anna/plan/same%40strivora.ics", "\"s\""),
        Listed("/anna/plan/moved@strivora.ics", "\"new\""),
        Listed("/anna/plan/imported-0.ics", "\"a2\""),
        Listed("/anna/plan/dentist.ics", "\"d\""),
        Listed("../other/gone@strivora.ics", "\"o\""),
        Listed("/anna/plan/broken@strivora.ics", "\"b\r\nX-Injected: 1\""),
    };
    // Each listed resource ends in one place: ../other/ counts as outside, dentist.ics as left
    // alone, and the etag with a line break makes its uid untouchable, because an etag goes back
    // to the server in a request header. The calendar's own entry counts nowhere.
    CalendarContents contents = ReadListing(Calendar, listed, state);
    EXPECT_EQ(contents.outside, 1);
    EXPECT_EQ(contents.leftAlone, 1);
    EXPECT_EQ(contents.untouchable, std::set<std::string>{"broken@strivora"});
    // ASSERT stops the test here, since at() on the next line would throw for a missing uid.
    ASSERT_EQ(contents.ours.count("same@strivora"), 1u);
    EXPECT_EQ(contents.ours.at("same@strivora").hash, "h-same") << "known: not fetched";
    std::vector<std::string> toFetch;
    for (const ToFetch& wanted : contents.toFetch)
        toFetch.push_back(wanted.uid);
    // The uids come in the order of the listing, not of the state.
    EXPECT_EQ(toFetch, (std::vector<std::string>{"moved@strivora", "adopted@strivora"}));
    // The name of a foreign file is remembered, so that no new event is created over it.
    EXPECT_EQ(contents.takenNames.count("dentist.ics"), 1u);

    const std::vector<DavResource> fetched = {
        Fetched("/anna/plan/moved@strivora.ics", "\"new\"", Event("moved@strivora", true, "h-x")),
        // Rewritten by a client that drops our properties: the runner's edit, still ours.
        Fetched("/anna/plan/imported-0.ics", "\"a2\"", Event("adopted@strivora", false)),
        // Never asked for: ignored, whatever it claims.
        Fetched("/anna/plan/dentist.ics", "\"d\"", Event("sneaky@strivora", true)),
        Fetched("/elsewhere/x.ics", "\"x\"", Event("x@strivora", true)),
    };
    // ReadFetched adds to the contents that ReadListing filled: /elsewhere/x.ics raises `outside`
    // from 1 to 2, while dentist.ics lies inside the calendar but was not asked for and so changes
    // nothing.
    ReadFetched(Calendar, fetched, {"moved@strivora", "adopted@strivora"}, state, contents);
    EXPECT_EQ(contents.outside, 2);
    // The hash is the one written in the fetched event, h-x, not h-moved from the state.
    EXPECT_EQ(contents.ours.at("moved@strivora").hash, "h-x");
    EXPECT_FALSE(contents.ours.at("moved@strivora").edited);
    EXPECT_TRUE(contents.ours.at("adopted@strivora").edited);
    EXPECT_EQ(contents.ours.at("adopted@strivora").name, "imported-0.ics");
    EXPECT_EQ(contents.ours.count("sneaky@strivora"), 0u);
}

TEST(PublishPlan, EachEventGetsTheRequestItNeedsAndNoneThatIsNotOurs)
{
    CalendarContents contents;
    // The values are the url, the etag, the hash, the name and whether the event was edited.
    contents.ours["same@strivora"] = {Calendar + "same.ics", "\"1\"", "h1", "", false};
    contents.ours["changed@strivora"] = {Calendar + "changed.ics", "\"2\"", "old", "", false};
    // Both edited events carry no hash, so the state decides. kept@strivora was last sent as h3
    // and is planned as h3, so the edit stands. replaced@strivora is planned as h4, which differs
    // from what was sent, so the edit is replaced.
    contents.ours["kept@strivora"] = {Calendar + "kept.ics", "\"3\"", "", "", true};
    contents.ours["replaced@strivora"] = {Calendar + "replaced.ics", "\"4\"", "", "", true};
    contents.ours["dropped@strivora"] = {Calendar + "dropped.ics", "\"5\"", "h5", "", false};
    // A taken name and an untouchable uid each block a Create, but only the taken name adds to
    // `leftAlone`, which is why 1 is expected below.
    contents.takenNames = {"squatted@strivora.ics"};
    contents.untouchable = {"tagged@strivora"};
    PublishedState state;
    state["kept@strivora"] = {"\"3\"", "h3", "", true};
    state["replaced@strivora"] = {"\"4\"", "sent before", "", true};

    const struct
    {
        const char* uid;
        const char* hash;
        // The request made, or none.
        const char* request;
    } cases[] = {
        {"same@strivora", "h1", ""},
        {"changed@strivora", "h2", "Update \"2\""},
        {"kept@strivora", "h3", ""},
        {"replaced@strivora", "h4", "ReplaceEdited \"4\""},
        {"squatted@strivora", "h6", ""},
        {"tagged@strivora", "h7", ""},
        {"new@strivora", "h8", "Create "},
    };
    std::vector<PlannedEvent> events;
    for (const auto& c : cases)
        events.push_back({c.uid, c.hash, std::string("BODY ") + c.uid});
    const PublishSteps steps = PlanPublish(Calendar, events, contents, state);

    const auto requestFor = [&steps](const std::string& uid)
    {
        for (const Change& change : steps.changes)
            if (change.uid == uid)
            {
                // The kind is used as an index, so these names must stay in the order of the
                // enumerators of Change::Kind.
                const char* kinds[] = {"Create", "Update", "ReplaceEdited", "Delete"};
                return std::string(kinds[static_cast<int>(change.kind)]) + " " + change.etag;
            }
        return std::string();
    };
    for (const auto& c : cases)
        EXPECT_EQ(requestFor(c.uid), c.request) << c.uid;
    // dropped@strivora is ours but has no planned event, which is what makes it a Delete.
    EXPECT_EQ(requestFor("dropped@strivora"), "Delete \"5\"");
    // The four are changed, replaced, new and dropped. The count also catches a request for a uid
    // that is not in the table.
    EXPECT_EQ(steps.changes.size(), 4u);
    EXPECT_EQ(steps.unchanged, 1);
    EXPECT_EQ(steps.editedKept, 1);
    EXPECT_EQ(steps.leftAlone, 1) << "the squatted name is said";
    EXPECT_TRUE(steps.known.at("kept@strivora").edited);
    // The state had no entry for same@strivora; the etag comes from the calendar's contents.
    EXPECT_EQ(steps.known.at("same@strivora").etag, "\"1\"");
    // The @ of a uid is percent-encoded in a new address. A Delete is left out of the body check
    // because no planned event stands behind it.
    for (const Change& change : steps.changes)
        if (change.kind == Change::Kind::Create)
            EXPECT_EQ(change.url, Calendar + "new%40strivora.ics");
        else if (change.kind != Change::Kind::Delete)
            EXPECT_EQ(change.body, "BODY " + change.uid);
}
