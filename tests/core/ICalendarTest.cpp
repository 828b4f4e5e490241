/*
 * Checks a plan's iCalendar text by parsing it back with libical. PlanICalendar writes the text
 * from a plan, a guide with pulse and paces, and a fixed export moment; the parsed events are then
 * compared with the plan and with the CSV records, and some cases look at the raw text. For
 * questions of identity a calendar is reduced to a map from identifier to day, which shows which
 * events two exports share and which have moved. The closing case follows one moved training
 * through the calendar, server, CSV and workout exports.
 */
#include "model/CalendarExport.h"
#include "model/ICalendar.h"
#include "model/Pace.h"
#include "model/RaceTarget.h"
#include "model/TrainingMoves.h"
#include "model/TrainingType.h"
#include "model/TrainingUid.h"

#include "PlanFixtures.h"
#include "TempFolder.h"
#include "TypicalPaces.h"
#include "user/RunnerData.h"
#include "workouts/WorkoutExport.h"
#include "WxPrint.h"

#include <gtest/gtest.h>
#include <libical/ical.h>
#include <wx/ffile.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace
{
// Freeing the calendar frees the events inside it as well, so pointers to events must not outlive
// their Component. A failed parse gives null, for which unique_ptr does not call the deleter.
struct ComponentFree
{
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// The constructor reads its fields as local time; FromTimezone reinterprets them as UTC. The
// export therefore shows 07:30Z whatever zone the machine is set to.
const wxDateTime Stamp(wxDateTime(17, wxDateTime::Dec, 2026, 7, 30).FromTimezone(wxDateTime::UTC));

// A guide with a pulse of 170 and a pace range for each zone, converted from the typical paces per
// kilometre. A default ZoneGuide serves as the opposite case, without pulse or paces.
ZoneGuide GuideWithPaces(Unit unit)
{
    ZoneGuide guide;
    guide.pulse = 170;
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        // The same flag selects source and target array, so a lower bound cannot end up among the
        // upper ones.
        for (bool isMin : {true, false})
            (isMin ? guide.minPaces : guide.maxPaces)[zone] = ConvertPaceUnit(
                (isMin ? TypicalPacesPerKm().minPaces : TypicalPacesPerKm().maxPaces)[zone], Km,
                unit);
    }
    return guide;
}

// Collects the events in file order. libical keeps the position of such a walk inside the calendar
// itself, so gathering the pointers first lets callers loop without disturbing it. The pointers
// stay owned by the calendar.
std::vector<icalcomponent*> Events(icalcomponent* calendar)
{
    std::vector<icalcomponent*> events;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
        events.push_back(e);
    return events;
}

// Drops the one property that depends on the moment of export, so that two exports can be compared
// as text. Splitting at "\n" leaves the "\r" on each line, so a change of line ends would still
// show.
std::string WithoutStamps(const std::string& text)
{
    wxString kept;
    wxStringTokenizer lines(wxString::FromUTF8(text), "\n");
    while (lines.HasMoreTokens())
    {
        const wxString line = lines.GetNextToken();
        if (!line.StartsWith("DTSTAMP"))
            kept << line << "\n";
    }
    return kept.utf8_string();
}
} // namespace

TEST(ICalendar, MarathonInMilesParsesBackWithOneEventPerCsvRecord)
{
    const auto plan = MakePlan(Marathon, High, SundayRace(), IdentityWeekDayOrder(), Miles);
    const std::string text = PlanICalendar(*plan, GuideWithPaces(Miles), Stamp);

    Component calendar(icalparser_parse_string(text.c_str()));
    ASSERT_TRUE(calendar);
    // libical keeps going after a malformed line and records the error in the tree, so a calendar
    // that is not null does not yet prove a clean parse.
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    EXPECT_STREQ(icalcomponent_get_first_property(calendar.get(), ICAL_VERSION_PROPERTY)
                     ? icalproperty_get_version(
                           icalcomponent_get_first_property(calendar.get(), ICAL_VERSION_PROPERTY))
                     : "",
                 "2.0");

    const auto events = Events(calendar.get());
    const wxArrayString csvLines = PlanCsvLines(*plan, plan->unit);
    // The CSV has its column line on top, hence one less.
    ASSERT_EQ(events.size(), csvLines.size() - 1);
    ASSERT_EQ(static_cast<int>(events.size()), CountCalendarEvents(*plan));

    std::set<std::string> uids;
    for (icalcomponent* event : events)
    {
        uids.insert(icalcomponent_get_uid(event));
        const icaltimetype start = icalcomponent_get_dtstart(event);
        const icaltimetype end = icalcomponent_get_dtend(event);
        EXPECT_TRUE(start.is_date);
        // The end of an all-day event is exclusive: a race on June 1 ends on June 2. libical
        // computes both dates as UTC, so a change to summer time cannot make a day 23 hours long.
        EXPECT_EQ(icaltime_as_timet(end) - icaltime_as_timet(start), 24 * 3600);
        // Transparent events do not mark the runner as busy for the whole day.
        EXPECT_EQ(
            icalproperty_get_transp(icalcomponent_get_first_property(event, ICAL_TRANSP_PROPERTY)),
            ICAL_TRANSP_TRANSPARENT);
    }
    // The set drops repeated identifiers, so a duplicate would leave it smaller than the list of
    // events.
    EXPECT_EQ(uids.size(), events.size()) << "every event has an identifier of its own";

    // Summaries as the CSV subjects, in the same order.
    for (size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(wxString::FromUTF8(icalcomponent_get_summary(events[i])),
                  csvLines[i + 1].BeforeFirst(','));
    // The race on its Sunday, with pulse and pace bounds in miles.
    icalcomponent* race = events.back();
    EXPECT_EQ(icaltime_as_ical_string(icalcomponent_get_dtstart(race)), std::string("20250601"));
    EXPECT_NE(std::string(icalcomponent_get_description(race)).find("min/mile"),
              std::string::npos);
    EXPECT_NE(std::string(icalcomponent_get_description(race)).find("pulse "), std::string::npos);
    // Its own predicted pace and pulse band, not zone 3's.
    const wxString description = wxString::FromUTF8(icalcomponent_get_description(race));
    const Training& marathon = plan->weeks.back().trainings.back();
    // Computed from the same guide and unit as the export, so the expected text can be built with
    // the code's own formatter. The 170 below has to match the guide's pulse.
    const auto target = RaceTargetOf(marathon.type, GuideWithPaces(Miles), Miles);
    ASSERT_TRUE(target && target->HasPace());
    EXPECT_TRUE(description.Contains(RaceBoundsText(*target, 170, Miles))) << description;
    EXPECT_TRUE(description.Contains("predicted finish")) << description;
    EXPECT_FALSE(description.Contains(ZoneBoundsText(3, GuideWithPaces(Miles), Miles))) << description;
}

TEST(ICalendar, FileFormatDetails)
{
    const auto plan = MakePlan(Km5, High);
    const std::string text = PlanICalendar(*plan, GuideWithPaces(Km), Stamp);

    struct Row
    {
        const char* line;
    };
    // A line break on both sides pins a whole line, not just part of one. The calendar's name has
    // no closing break, since it goes on after the text given here and may be folded.
    const Row rows[] = {
        {"BEGIN:VCALENDAR\r\n"},
        {"\r\nVERSION:2.0\r\n"},
        {"\r\nPRODID:-//Strivora//Strivora 1.8//EN\r\n"},
        {"\r\nCALSCALE:GREGORIAN\r\n"},
        {"\r\nX-WR-CALNAME:Plan for 5 km\\, High level. Dates "},
        {"\r\nDTSTAMP:20261217T073000Z\r\n"},
        {"\r\nDTSTART;VALUE=DATE:20250601\r\n"},
        {"\r\nDTEND;VALUE=DATE:20250602\r\n"},
        {"\r\nCATEGORIES:High intensity\r\n"},
        {"\r\nTRANSP:TRANSPARENT\r\n"},
        {"\r\nEND:VCALENDAR\r\n"},
    };
    for (const Row& row : rows)
        EXPECT_NE(text.find(row.line), std::string::npos) << row.line;

    // Long descriptions are folded: no line beyond 75 octets, continuation lines begin
    // with a blank; the description's line breaks are escaped.
    size_t longest = 0;
    bool folded = false;
    size_t start = 0;
    // Walks the raw text line by line. Lengths are measured without the CRLF, and the next line
    // starts two characters after its beginning.
    while (start < text.size())
    {
        const size_t end = text.find("\r\n", start);
        // Has to be an ASSERT: with npos, end + 2 would wrap around to 1 and the loop would never
        // finish.
        ASSERT_NE(end, std::string::npos) << "every line ends in CRLF";
        longest = std::max(longest, end - start);
        folded = folded || text[start] == ' ';
        start = end + 2;
    }
    EXPECT_LE(longest, 75u);
    EXPECT_TRUE(folded);
    // Looks for a backslash followed by the letter n, the escaped form. The blank line between
    // workout and guide would otherwise appear as two bare newlines, which the next check rules
    // out.
    EXPECT_NE(text.find("\\n"), std::string::npos);
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
}

TEST(ICalendar, DoubleDayGivesTwoEventsWithTheirOwnIdentifiers)
{
    // Tuesday holds two trainings.
    const auto plan = MakePlanFrom("1,B,FR,6,2X,SPR,5,FR,4,,,,,,,,,,,");
    Component calendar(icalparser_parse_string(PlanICalendar(*plan, ZoneGuide(), Stamp).c_str()));
    const auto events = Events(calendar.get());
    // One run on Monday and two on Tuesday; the empty days give no events. ASSERT, because the
    // events are indexed below.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_STREQ(icalcomponent_get_summary(events[1]), "Speed Play Run 5");
    EXPECT_STREQ(icalcomponent_get_summary(events[2]), "Foundation Run 4");
    // Week 1, Tuesday's entry, its first and second training; 5 km Low, the one week ending
    // on 2025-04-06.
    EXPECT_STREQ(icalcomponent_get_uid(events[1]), "w1-d1-0-0-0-20250406@strivora");
    EXPECT_STREQ(icalcomponent_get_uid(events[2]), "w1-d1-1-0-0-20250406@strivora");
    // Without pulse or paces the description is the workout alone.
    EXPECT_EQ(std::string(icalcomponent_get_description(events[0])),
              plan->weeks[0].trainings[0].Describe(Km).utf8_string());
}

// Each event's identifier with its day.
std::map<std::string, std::string> DaysByUid(const std::string& text)
{
    // A repeated identifier would overwrite the earlier entry, so a map smaller than the number of
    // events reveals duplicates.
    std::map<std::string, std::string> days;
    Component calendar(icalparser_parse_string(text.c_str()));
    for (icalcomponent* event : Events(calendar.get()))
        days[icalcomponent_get_uid(event)] =
            icaltime_as_ical_string(icalcomponent_get_dtstart(event));
    return days;
}

TEST(ICalendar, IdentifiersNameTheTrainingNotItsDay)
{
    const auto plan = MakePlan(HalfMarathon, Medium);
    const std::string first = PlanICalendar(*plan, GuideWithPaces(Km), Stamp);
    // Builds the plan anew instead of reusing the first one: identifiers must follow from the
    // plan's content, not from the object that holds it.
    const std::string again = PlanICalendar(*MakePlan(HalfMarathon, Medium), GuideWithPaces(Km),
                                            Stamp + wxTimeSpan::Hours(5));
    EXPECT_NE(first, again);
    EXPECT_EQ(WithoutStamps(first), WithoutStamps(again)) << "only the export's moment differs";
    const std::map<std::string, std::string> before = DaysByUid(first);
    ASSERT_EQ(before.size(), static_cast<size_t>(CountCalendarEvents(*plan)))
        << "one identifier per event";

    WeekDayOrder tuesdayWednesday = IdentityWeekDayOrder();
    std::swap(tuesdayWednesday[1], tuesdayWednesday[2]);
    // No entry equals its own index, so each weekday is mapped to another one.
    WeekDayOrder rotated = {6, 0, 1, 2, 3, 4, 5};
    struct Row
    {
        const char* label;
        std::unique_ptr<Plan> other;
        ZoneGuide guide;
        bool sameEvents;
    };
    // The rows differ in what belongs to a training's identity. Order of days, unit and guide do
    // not, so a new export updates the same events; race day, distance and level do, so the
    // exports share none.
    Row rows[] = {
        {"exported again", MakePlan(HalfMarathon, Medium), GuideWithPaces(Km), true},
        {"Tuesday and Wednesday swapped",
         MakePlan(HalfMarathon, Medium, SundayRace(), tuesdayWednesday), GuideWithPaces(Km), true},
        {"every day moved", MakePlan(HalfMarathon, Medium, SundayRace(), rotated),
         GuideWithPaces(Km), true},
        {"miles, no pulse",
         MakePlan(HalfMarathon, Medium, SundayRace(), IdentityWeekDayOrder(), Miles), ZoneGuide(),
         true},
        // A race on the Wednesday before stands on that day: another race, other events.
        {"a race on the Wednesday before",
         MakePlan(HalfMarathon, Medium, SundayRace() - wxDateSpan::Days(4)), GuideWithPaces(Km),
         false},
        {"a week later", MakePlan(HalfMarathon, Medium, SundayRace() + wxDateSpan::Week()),
         GuideWithPaces(Km), false},
        {"another level", MakePlan(HalfMarathon, High), GuideWithPaces(Km), false},
        {"another distance", MakePlan(Marathon, Medium), GuideWithPaces(Km), false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const std::map<std::string, std::string> after =
            DaysByUid(PlanICalendar(*row.other, row.guide, Stamp + wxTimeSpan::Hours(5)));
        int kept = 0;
        // Adds 1 for an identifier that the first export had as well, otherwise 0.
        for (const auto& [uid, day] : after)
            kept += before.count(uid);
        // All or nothing: a partial overlap with another race would mix the events of two plans in
        // the runner's calendar.
        EXPECT_EQ(kept, row.sameEvents ? static_cast<int>(before.size()) : 0);
        if (row.sameEvents)
            EXPECT_EQ(after.size(), before.size());
    }

    // A swap moves the events of the two days and leaves every other event on its day.
    const auto swapped = MakePlan(HalfMarathon, Medium, SundayRace(), tuesdayWednesday);
    const std::map<std::string, std::string> after =
        DaysByUid(PlanICalendar(*swapped, GuideWithPaces(Km), Stamp));
    int moved = 0;
    for (const Week& week : swapped->weeks)
        for (const Training& training : week.trainings)
        {
            // Rest has no event and so no entry in the map.
            if (training.type == 0)
                continue;
            const std::string uid = TrainingUid(*swapped, week, training).utf8_string();
            ASSERT_EQ(after.count(uid), 1u) << uid;
            // templateDay is the day in the template, before the order of days is applied: 1 and 2
            // are the swapped Tuesday and Wednesday. The race week keeps its days. It is
            // recognised by address, which works because the loop variable is a reference into the
            // same vector.
            const bool onMovedDay = (training.templateDay == 1 || training.templateDay == 2) &&
                                    &week != &swapped->weeks.back();
            EXPECT_EQ(after.at(uid) != before.at(uid), onMovedDay) << uid;
            moved += onMovedDay ? 1 : 0;
        }
    // Without a single moved training the loop above would prove nothing about swaps.
    EXPECT_GT(moved, 0);
}

TEST(ICalendar, TextsAreEscapedAndEmptyPlansGiveEmptyCalendars)
{
    const auto plan = MakePlanFrom("1,B,,,,,,,,,,,,,,");
    const std::string text = PlanICalendar(*plan, ZoneGuide(), Stamp);
    Component calendar(icalparser_parse_string(text.c_str()));
    ASSERT_TRUE(calendar);
    EXPECT_TRUE(Events(calendar.get()).empty());
    EXPECT_EQ(text.find("BEGIN:VEVENT"), std::string::npos);

    // The workout texts hold commas, the guide a colon; a runner's summary text could hold
    // a semicolon. Each comes back from the parser as written.
    const auto km5 = MakePlan(Km5, Low);
    const std::string km5Text = PlanICalendar(*km5, GuideWithPaces(Km), Stamp);
    Component parsed(icalparser_parse_string(km5Text.c_str()));
    icalcomponent* first = Events(parsed.get()).front();
    const wxString description = wxString::FromUTF8(icalcomponent_get_description(first));
    const Training* training = &km5->weeks[0].trainings[0];
    // Skips leading rest entries to reach the training that the first event stands for. There is
    // no bounds check, so the first week must hold a training.
    while (training->type == 0)
        ++training;
    // The workout comes first, then a blank line, then the guide's bounds.
    EXPECT_TRUE(description.StartsWith(training->Describe(Km) + "\n\n")) << description;
    EXPECT_NE(description.Find(","), wxNOT_FOUND);
    // In the raw text the comma carries a backslash; the parser has removed it from the
    // description checked above.
    EXPECT_NE(km5Text.find("\\,"), std::string::npos);
    // The calendar's name is text: escaped commas, folded when long, read back whole.
    const auto halfMarathon = MakePlan(HalfMarathon, Medium);
    // Two names of different length, as a long one is folded and has to be joined again by the
    // parser.
    for (const Plan* named : {km5.get(), halfMarathon.get()})
    {
        const std::string written = PlanICalendar(*named, ZoneGuide(), Stamp);
        // Compared only up to the first comma, because a fold may split the name at a later point.
        // For the 5 km plan this part reads "Plan for 5 km".
        EXPECT_NE(written.find(
                      "X-WR-CALNAME:" + named->GetSummary().BeforeFirst(',').utf8_string() + "\\,"),
                  std::string::npos);
        Component read(icalparser_parse_string(written.c_str()));
        const char* name =
            icalproperty_get_x(icalcomponent_get_first_property(read.get(), ICAL_X_PROPERTY));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(wxString::FromUTF8(name), named->GetSummary());
    }
}

TEST(ICalendar, SaveWritesTheFileOrReportsWhy)
{
    TempFolder dir;
    const auto plan = MakePlan(Km10, Low);
    wxString error;
    ASSERT_TRUE(SavePlanICalendar(*plan, ZoneGuide(), dir.File("plan.ics"), error)) << error;
    // Opened in binary so that the CRLF reaches the comparison unchanged.
    wxFFile file(dir.File("plan.ics"), "rb");
    wxString content;
    ASSERT_TRUE(file.ReadAll(&content, wxConvUTF8));
    EXPECT_TRUE(content.StartsWith("BEGIN:VCALENDAR\r\n"));

    // The folder "missing" was never created. The save has to fail with a message rather than
    // create the folder, and must leave no file behind.
    EXPECT_FALSE(SavePlanICalendar(*plan, ZoneGuide(), dir.File("missing/plan.ics"), error));
    EXPECT_TRUE(error.StartsWith("Could not write")) << error;
    EXPECT_FALSE(wxFileExists(dir.File("missing/plan.ics")));
}

TEST(ICalendar, AMovedTrainingAndASaturdayRaceStandOnTheirDaysInEveryExport)
{
    // A Saturday race, and a training of the third week moved two days on within its week.
    auto plan = MakePlan(HalfMarathon, Medium, wxDateTime(31, wxDateTime::May, 2025));
    // Index 2 is the third week, well away from the race week.
    const Week& week = plan->weeks[2];
    const Training* moving = nullptr;
    // wxDateTime counts Sunday as 0; adding 6 modulo 7 makes Monday 0 and Sunday 6. At most 3
    // means Monday to Thursday, so two days on is Saturday at the latest and stays within the
    // week. The first match is kept.
    for (const Training& training : week.trainings)
        if (training.type != 0 && (training.date.GetWeekDay() + 6) % 7 <= 3 && !moving)
            moving = &training;
    ASSERT_NE(moving, nullptr);
    // Identifier, name and type are read before the move. Nothing after it uses the pointer, so it
    // does not matter whether the move rearranges the week's trainings.
    const wxString uid = TrainingUid(*plan, week, *moving);
    const wxDateTime to = moving->date.GetDateOnly() + wxDateSpan::Days(2);
    const wxString name = TrainingTypes()[moving->type].name + wxString::Format(" %d", moving->level);
    const int type = moving->type;
    ASSERT_EQ(MoveTrainings(*plan, {{uid, to}}).size(), 1u);
    // Taken after the move, so the reference points into the plan as it is exported.
    const Training& race = plan->weeks.back().trainings.back();
    const wxString raceUid = TrainingUid(*plan, plan->weeks.back(), race);
    // Eight digits such as 20250531, the form in which libical writes a date.
    const auto stamp = [](const wxDateTime& day) { return std::string(day.Format("%Y%m%d").utf8_str()); };

    // The calendar file: the event keeps its identity and stands on its new day.
    const std::map<std::string, std::string> days = DaysByUid(PlanICalendar(*plan, GuideWithPaces(Km), Stamp));
    ASSERT_EQ(days.count(std::string(uid.utf8_str())), 1u);
    EXPECT_EQ(days.at(std::string(uid.utf8_str())).substr(0, 8), stamp(to));
    EXPECT_EQ(days.at(std::string(raceUid.utf8_str())).substr(0, 8), "20250531");

    // The calendar server's events, one each.
    bool sent = false;
    // Each text is a calendar of its own with one event, so the first entry of its map is the
    // event in question.
    for (const EventCalendar& event : PlanEventCalendars(*plan, GuideWithPaces(Km), Stamp))
        if (event.uid == uid)
        {
            sent = true;
            EXPECT_EQ(DaysByUid(event.text).begin()->second.substr(0, 8), stamp(to));
        }
    EXPECT_TRUE(sent);

    // The comma-separated calendar: the training's line carries the new day.
    const wxArrayString lines = PlanCsvLines(*plan, Km);
    // The name includes the level and the comma after the date closes the field, so the start of
    // the line identifies both training and day.
    const wxString line = name + "," + to.FormatISODate() + ",";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&line](const wxString& each) { return each.StartsWith(line); }))
        << line;

    // The watch's workouts of that day: the moved training, named by its new day.
    const std::vector<WorkoutToSend> workouts = WorkoutsToSend(*plan, to, to);
    // Searches instead of taking the first workout, since the day may already have had a training
    // of its own.
    EXPECT_TRUE(std::any_of(workouts.begin(), workouts.end(), [&](const WorkoutToSend& workout)
                            { return workout.training->type == type &&
                                     workout.fileName.StartsWith(to.FormatISODate() + " " + name); }));
    const std::vector<WorkoutToSend> raceDay =
        WorkoutsToSend(*plan, race.date.GetDateOnly(), race.date.GetDateOnly());
    // Guards the index below and shows that the race is the only workout on its Saturday.
    ASSERT_EQ(raceDay.size(), 1u);
    EXPECT_TRUE(raceDay[0].fileName.StartsWith("2025-05-31 ")) << raceDay[0].fileName;
}
