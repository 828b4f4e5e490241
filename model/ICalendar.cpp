#include "model/ICalendar.h"

#include "model/AtomicFile.h"
#include "model/TrainingType.h"

#include <libical/ical.h>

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

bool IsCalendarEvent(const Training& training)
{
    return training.type != 0 && IsTrainingType(training.type);
}

icaltimetype CalendarDay(const wxDateTime& date)
{
    icaltimetype day = icaltime_null_date();
    day.year = date.GetYear();
    day.month = static_cast<int>(date.GetMonth()) + 1;
    day.day = date.GetDay();
    return day;
}

icaltimetype NextDay(icaltimetype day)
{
    icaltime_adjust(&day, 1, 0, 0, 0);
    return day;
}

// Calendar programs sort and colour by these; they are data, so they stay English.
const char* IntensityCategory(int type)
{
    static const char* const names[] = {"Low intensity", "Medium intensity", "High intensity"};
    const int index = TrainingTypeColourIndex[type];
    return index >= 0 && index < 3 ? names[index] : names[0];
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

    const std::pair<std::string, std::string>& Of(const Training& training)
    {
        const auto key = std::make_pair(training.type, training.level);
        auto found = texts.find(key);
        if (found != texts.end())
            return found->second;
        const TrainingType& type = TrainingTypes()[training.type];
        const wxString summary = wxString::Format("%s %d", type.name, training.level);
        wxString description = training.Describe(unit);
        const wxArrayString lines = SectionGuideLines(type.GetLevel(training.level), bounds, unit);
        if (!lines.empty())
            description << "\n";
        for (const wxString& line : lines)
            description << "\n" << line;
        return texts
            .emplace(key, std::make_pair(summary.utf8_string(), description.utf8_string()))
            .first->second;
    }

private:
    ZoneBoundsTexts bounds;
    Unit unit;
    std::map<std::pair<int, int>, std::pair<std::string, std::string>> texts;
};

wxString DayStamp(const wxDateTime& date)
{
    if (!date.IsValid())
        return "0";
    return wxString::Format("%04d%02d%02d", date.GetYear(), static_cast<int>(date.GetMonth()) + 1,
                            date.GetDay());
}

/// The part of every identifier that names the plan: distance, level, race date, order.
wxString PlanUidPart(const Plan& plan)
{
    wxString order;
    for (int entry : plan.weekDayOrder)
        order << entry;
    return wxString::Format("strivora-%d-%d-%s-%s@strivora", static_cast<int>(plan.distance),
                            static_cast<int>(plan.level), DayStamp(plan.raceDate), order);
}

wxString MakeUid(const wxString& planPart, const Training& training, int indexInDay)
{
    return DayStamp(training.date) + wxString::Format("-%d-", indexInDay) + planPart;
}

Component MakeEvent(const wxString& planPart, const Training& training, int indexInDay,
                    EventTexts& texts, const icaltimetype& stamp)
{
    const auto& [summary, description] = texts.Of(training);
    const icaltimetype day = CalendarDay(training.date);
    Component event(icalcomponent_new_vevent());
    icalcomponent* e = event.get();
    icalcomponent_add_property(
        e, icalproperty_new_uid(MakeUid(planPart, training, indexInDay).utf8_str()));
    icalcomponent_add_property(e, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(e, icalproperty_new_dtstart(day));
    icalcomponent_add_property(e, icalproperty_new_dtend(NextDay(day)));
    icalcomponent_add_property(e, icalproperty_new_summary(summary.c_str()));
    icalcomponent_add_property(e, icalproperty_new_description(description.c_str()));
    icalcomponent_add_property(e, icalproperty_new_categories(IntensityCategory(training.type)));
    // A training does not make the runner unavailable for the rest of the day.
    icalcomponent_add_property(e, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return event;
}
} // namespace

wxString TrainingUid(const Plan& plan, const Training& training, int indexInDay)
{
    return MakeUid(PlanUidPart(plan), training, indexInDay);
}

int CountCalendarEvents(const Plan& plan)
{
    int events = 0;
    for (const Week& week : plan.weeks)
        for (const Training& training : week.trainings)
            events += IsCalendarEvent(training) ? 1 : 0;
    return events;
}

std::string PlanICalendar(const Plan& plan, const ZoneGuide& guide, const wxDateTime& stamp)
{
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent* c = calendar.get();
    icalcomponent_add_property(c, icalproperty_new_version("2.0"));
    icalcomponent_add_property(c, icalproperty_new_prodid("-//Strivora//Strivora 1.8//EN"));
    icalcomponent_add_property(c, icalproperty_new_calscale("GREGORIAN"));
    // The calendar's name as calendar programs show it; libical writes extension values
    // as they are, and its parser and others read them back unchanged.
    icalproperty* name = icalproperty_new_x(plan.GetSummary().utf8_str());
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(c, name);

    const icaltimetype utcStamp = icaltime_from_timet_with_zone(
        stamp.IsValid() ? stamp.GetTicks() : 0, 0, icaltimezone_get_utc_timezone());
    const wxString planPart = PlanUidPart(plan);
    EventTexts texts(guide, plan.unit);
    for (const Week& week : plan.weeks)
    {
        const wxDateTime* previousDay = nullptr;
        int indexInDay = 0;
        for (const Training& training : week.trainings)
        {
            indexInDay = previousDay && previousDay->IsSameDate(training.date) ? indexInDay + 1 : 0;
            previousDay = &training.date;
            if (IsCalendarEvent(training))
                icalcomponent_add_component(
                    c, MakeEvent(planPart, training, indexInDay, texts, utcStamp).release());
        }
    }
    char* text = icalcomponent_as_ical_string_r(c);
    std::string result = text ? text : "";
    icalmemory_free_buffer(text);
    return result;
}

bool SavePlanICalendar(const Plan& plan, const ZoneGuide& guide, const wxString& path,
                       wxString& error)
{
    return WriteFileAtomically(path, PlanICalendar(plan, guide, wxDateTime::Now()), error);
}
