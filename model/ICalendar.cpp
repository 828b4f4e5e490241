#include "model/ICalendar.h"

#include "model/AtomicFile.h"
#include "model/TrainingType.h"

#include <libical/ical.h>

#include <memory>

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

wxString EventDescription(const Training& training, const ZoneGuide& guide, Unit unit)
{
    wxString description = training.Describe(unit);
    const TrainingType& type = TrainingTypes()[training.type];
    const wxArrayString lines = SectionGuideLines(type.GetLevel(training.level), guide, unit);
    if (!lines.empty())
        description << "\n";
    for (const wxString& line : lines)
        description << "\n" << line;
    return description;
}

Component MakeEvent(const Plan& plan, const Training& training, int indexInDay,
                    const ZoneGuide& guide, const icaltimetype& stamp)
{
    const TrainingType& type = TrainingTypes()[training.type];
    const wxString summary = wxString::Format("%s %d", type.name, training.level);
    const icaltimetype day = CalendarDay(training.date);
    Component event(icalcomponent_new_vevent());
    icalcomponent* e = event.get();
    icalcomponent_add_property(
        e, icalproperty_new_uid(TrainingUid(plan, training, indexInDay).utf8_str()));
    icalcomponent_add_property(e, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(e, icalproperty_new_dtstart(day));
    icalcomponent_add_property(e, icalproperty_new_dtend(NextDay(day)));
    icalcomponent_add_property(e, icalproperty_new_summary(summary.utf8_str()));
    icalcomponent_add_property(
        e, icalproperty_new_description(EventDescription(training, guide, plan.unit).utf8_str()));
    icalcomponent_add_property(e, icalproperty_new_categories(IntensityCategory(training.type)));
    // A training does not make the runner unavailable for the rest of the day.
    icalcomponent_add_property(e, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return event;
}
} // namespace

wxString TrainingUid(const Plan& plan, const Training& training, int indexInDay)
{
    wxString order;
    for (int entry : plan.weekDayOrder)
        order << entry;
    const wxString race = plan.raceDate.IsValid() ? plan.raceDate.Format("%Y%m%d") : "0";
    return wxString::Format("%s-%d-strivora-%d-%d-%s-%s@strivora", training.date.Format("%Y%m%d"),
                            indexInDay, static_cast<int>(plan.distance),
                            static_cast<int>(plan.level), race, order);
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
                    c, MakeEvent(plan, training, indexInDay, guide, utcStamp).release());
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
