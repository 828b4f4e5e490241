/*
 * Turns a plan into iCalendar text through libical, either as one calendar with all events or as
 * one calendar per event. Both forms walk the plan's weeks through the same helper, which skips
 * rest days, builds each event and hands it over with its identifier, so an event has the same
 * content in either form. Components are held by owning pointers until they are added to a
 * calendar, which then frees them. The calendar's name is inserted into the finished text rather
 * than added through libical.
 */
#include "model/ICalendar.h"

#include "model/AtomicFile.h"
#include "model/TrainingUid.h"
#include "model/TrainingType.h"

#include <libical/ical.h>
#include <wx/intl.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace
{
struct ComponentFree
{
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// Type 0 is the rest day. The range check also protects the lookups by type made later for the
// event's texts and category. Counting and exporting share this test, so their numbers agree.
bool IsCalendarEvent(const Training& training)
{
    return training.type != 0 && IsTrainingType(training.type);
}

// Starting from the null date marks the value as a date without a time, which makes the event
// all-day. wxDateTime numbers months from 0, iCalendar from 1.
icaltimetype CalendarDay(const wxDateTime& date)
{
    icaltimetype day = icaltime_null_date();
    day.year = date.GetYear();
    day.month = static_cast<int>(date.GetMonth()) + 1;
    day.day = date.GetDay();
    return day;
}

// A TEXT value as written in a file: commas, semicolons, backslashes and line breaks
// escaped, by libical's own writer.
std::string EscapedText(const std::string& text)
{
    // The "_r" writer returns a buffer the caller owns, so the text is copied before both buffer
    // and value are freed. If libical yields nothing, the result is empty.
    icalvalue* value = icalvalue_new_text(text.c_str());
    char* written = value ? icalvalue_as_ical_string_r(value) : nullptr;
    std::string escaped = written ? written : "";
    icalmemory_free_buffer(written);
    if (value)
        icalvalue_free(value);
    return escaped;
}

// An all-day event's DTEND is the first day after it, so a training on 2026-12-31 ends on
// 2027-01-01; libical carries the day into the next month and year.
icaltimetype NextDay(icaltimetype day)
{
    icaltime_adjust(&day, 1, 0, 0, 0);
    return day;
}

// Calendar programs show these beside the event and sort by them: in the runner's language.
wxString IntensityCategory(int type)
{
    static const char* const names[] = {wxTRANSLATE("Low intensity"),
                                        wxTRANSLATE("Medium intensity"),
                                        wxTRANSLATE("High intensity")};
    // An index outside the three names falls back to low intensity. The names are only marked for
    // translation above and are looked up here, in the language set at the time of the call.
    const int index = TrainingTypeColourIndex[type];
    return wxGetTranslation(names[index >= 0 && index < 3 ? index : 0]);
}

/// Summary and description of each training type and level, as UTF-8: a plan repeats the
/// same few dozen workouts, so each is written once per export.
class EventTexts
{
public:
    EventTexts(const ZoneGuide& guide, Unit displayUnit)
        : bounds(MakeZoneBoundsTexts(guide, displayUnit)), unit(displayUnit)
    {
    }

    // Type and level are enough as a key because unit and bounds are fixed for the object's life.
    // The returned reference stays valid while further texts are added, since a map does not move
    // its entries.
    const std::pair<std::string, std::string>& Of(const Training& training)
    {
        const auto key = std::make_pair(training.type, training.level);
        auto found = texts.find(key);
        if (found != texts.end())
            return found->second;
        const TrainingType& type = TrainingTypes()[training.type];
        const wxString summary = wxString::Format("%s %d", type.name, training.level);
        wxString description = training.Describe(unit);
        const wxArrayString lines =
            SectionGuideLines(training.type, type.GetLevel(training.level), bounds, unit);
        // Together with the break before each guide line, this leaves one empty line between the
        // workout and the guide; without guide lines nothing is added.
        if (!lines.empty())
            description << "\n";
        for (const wxString& line : lines)
            description << "\n" << line;
        return texts.emplace(key, std::make_pair(summary.utf8_string(), description.utf8_string()))
            .first->second;
    }

private:
    ZoneBoundsTexts bounds;
    Unit unit;
    std::map<std::pair<int, int>, std::pair<std::string, std::string>> texts;
};

Component MakeEvent(const wxString& uid, const Training& training, EventTexts& texts,
                    const icaltimetype& stamp)
{
    const auto& [summary, description] = texts.Of(training);
    const icaltimetype day = CalendarDay(training.date);
    Component event(icalcomponent_new_vevent());
    icalcomponent* e = event.get();
    icalcomponent_add_property(e, icalproperty_new_uid(uid.utf8_str()));
    icalcomponent_add_property(e, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(e, icalproperty_new_dtstart(day));
    icalcomponent_add_property(e, icalproperty_new_dtend(NextDay(day)));
    icalcomponent_add_property(e, icalproperty_new_summary(summary.c_str()));
    icalcomponent_add_property(e, icalproperty_new_description(description.c_str()));
    icalcomponent_add_property(e, icalproperty_new_categories(IntensityCategory(training.type).utf8_str()));
    // A training does not make the runner unavailable for the rest of the day.
    icalcomponent_add_property(e, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return event;
}
} // namespace

// The lead byte gives the length of a UTF-8 character, which is moved whole to the next line when
// it would pass 75 octets. The blank that opens a continuation line counts towards its width: 80
// ASCII letters become a line of 75 and one of a blank and 5.
std::string FoldedLine(const std::string& line)
{
    std::string folded;
    size_t width = 0;
    for (size_t i = 0; i < line.size();)
    {
        const auto lead = static_cast<unsigned char>(line[i]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (width + length > 75)
        {
            folded += "\r\n ";
            width = 1;
        }
        folded.append(line, i, length);
        width += length;
        i += length;
    }
    return folded + "\r\n";
}

int CountCalendarEvents(const Plan& plan)
{
    int events = 0;
    for (const Week& week : plan.weeks)
        for (const Training& training : week.trainings)
            events += IsCalendarEvent(training) ? 1 : 0;
    return events;
}

namespace
{
Component NewCalendar()
{
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent* c = calendar.get();
    icalcomponent_add_property(c, icalproperty_new_version("2.0"));
    icalcomponent_add_property(c, icalproperty_new_prodid("-//Strivora//Strivora 1.8//EN"));
    icalcomponent_add_property(c, icalproperty_new_calscale("GREGORIAN"));
    return calendar;
}

icaltimetype UtcStamp(const wxDateTime& stamp)
{
    // An invalid moment is written as the Unix epoch.
    return icaltime_from_timet_with_zone(stamp.IsValid() ? stamp.GetTicks() : 0, 0,
                                         icaltimezone_get_utc_timezone());
}

std::string CalendarText(icalcomponent* calendar)
{
    char* text = icalcomponent_as_ical_string_r(calendar);
    std::string result = text ? text : "";
    icalmemory_free_buffer(text);
    return result;
}

// Each training's event of the plan, in the plan's order, with its identifier.
template <typename Use>
void EachEvent(const Plan& plan, const ZoneGuide& guide, const wxDateTime& stamp, Use use)
{
    // The stamp, the plan's part of the identifiers and the text cache are made once and serve the
    // whole export, so its events all carry the same DTSTAMP.
    const icaltimetype utcStamp = UtcStamp(stamp);
    const wxString planPart = PlanUidPart(plan);
    EventTexts texts(guide, plan.unit);
    for (const Week& week : plan.weeks)
        for (const Training& training : week.trainings)
            if (IsCalendarEvent(training))
            {
                const wxString uid = TrainingUidOf(planPart, week, training);
                use(uid, MakeEvent(uid, training, texts, utcStamp));
            }
}
} // namespace

std::vector<EventCalendar> PlanEventCalendars(const Plan& plan, const ZoneGuide& guide,
                                              const wxDateTime& stamp)
{
    std::vector<EventCalendar> events;
    EachEvent(plan, guide, stamp,
              [&events](const wxString& uid, Component event)
              {
                  Component calendar = NewCalendar();
                  // The calendar takes ownership of the event, so the pointer must let go of it or
                  // it would be freed twice.
                  icalcomponent_add_component(calendar.get(), event.release());
                  events.push_back({uid, CalendarText(calendar.get())});
              });
    return events;
}

std::string PlanICalendar(const Plan& plan, const ZoneGuide& guide, const wxDateTime& stamp)
{
    Component calendar = NewCalendar();
    icalcomponent* c = calendar.get();
    EachEvent(plan, guide, stamp,
              [c](const wxString&, Component event)
              { icalcomponent_add_component(c, event.release()); });
    std::string result = CalendarText(c);
    // The calendar's name as calendar programs show it, after the calendar's own properties.
    // Its value is text, whose commas and semicolons must be escaped; libical writes the
    // commas of an extension property bare, and readers then cut the name at the first one.
    const std::string properties = "CALSCALE:GREGORIAN\r\n";
    const size_t after = result.find(properties);
    // Without the expected line the calendar is still returned, just without a name.
    if (after != std::string::npos)
        result.insert(after + properties.size(),
                      FoldedLine("X-WR-CALNAME:" + EscapedText(plan.GetSummary().utf8_string())));
    return result;
}

bool SavePlanICalendar(const Plan& plan, const ZoneGuide& guide, const wxString& path,
                       wxString& error)
{
    return WriteFileAtomically(path, PlanICalendar(plan, guide, wxDateTime::Now()), error);
}
