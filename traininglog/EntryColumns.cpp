/*
 * Builds the table that ties each stored field's name and kind to a member of LogEntry. Small
 * builders fill in the one member pointer that suits the kind, and a reader of the table picks the
 * pointer by looking at the kind. The table is made at the first call and shared by reference
 * afterwards.
 */
#include "traininglog/EntryColumns.h"

namespace
{
// Generous bounds: what no run has.
constexpr double MostSeconds = 7 * 24 * 3600;
// These limits also keep counts within an int: the CSV reader checks a value against its limit
// before narrowing it.
constexpr double MostMetres = 1000000;
constexpr double HighestPulse = 300;
constexpr double MostClimb = 100000;

// The kind passed in must be a text kind, because users of the table follow `text` for those kinds
// and the other pointers stay null.
EntryColumn Text(const char* name, wxString LogEntry::*member, ColumnKind kind = ColumnKind::Text)
{
    EntryColumn column{name, kind};
    column.text = member;
    return column;
}

// Days and moments share one member type; the kind alone decides whether the time of day is
// written.
EntryColumn Moment(const char* name, wxDateTime LogEntry::*member, ColumnKind kind)
{
    EntryColumn column{name, kind};
    column.moment = member;
    return column;
}

EntryColumn Count(const char* name, int LogEntry::*member, double most)
{
    EntryColumn column{name, ColumnKind::Count, most};
    column.count = member;
    return column;
}

EntryColumn Measure(const char* name, double LogEntry::*member, double most)
{
    EntryColumn column{name, ColumnKind::Measure, most};
    column.measure = member;
    return column;
}

EntryColumn Zones(const char* name, ZoneSeconds LogEntry::*member)
{
    EntryColumn column{name, ColumnKind::Zones};
    column.zones = member;
    return column;
}

EntryColumn Flag(const char* name, bool LogEntry::*member)
{
    // The limit of 1 makes a 2 in the CSV a fault instead of another way to say true.
    EntryColumn column{name, ColumnKind::Flag, 1};
    column.flag = member;
    return column;
}

// Takes and returns a copy, so it can wrap any builder inside the list below.
EntryColumn Fixed(EntryColumn column)
{
    column.fixed = true;
    return column;
}
} // namespace

const std::vector<EntryColumn>& EntryColumns()
{
    // The order is the CSV's column order, so a new field's place here decides its place in the
    // file. Status has no member pointer; code that handles its kind uses LogEntry::status
    // directly. A Text or Zones column keeps a limit of 0, which is not consulted for those kinds.
    static const std::vector<EntryColumn> columns = {
        Moment("day", &LogEntry::day, ColumnKind::Day),
        Text("planned_uid", &LogEntry::plannedUid, ColumnKind::OptionalText),
        EntryColumn{"status", ColumnKind::Status},
        Count("duration_s", &LogEntry::durationSeconds, MostSeconds),
        Measure("distance_m", &LogEntry::distanceMetres, MostMetres),
        Count("average_pulse", &LogEntry::averagePulse, HighestPulse),
        Count("maximum_pulse", &LogEntry::maximumPulse, HighestPulse),
        Count("effort", &LogEntry::effort, 10),
        Text("notes", &LogEntry::notes),
        Text("source", &LogEntry::source),
        Text("source_hash", &LogEntry::sourceHash, ColumnKind::OptionalText),
        Moment("started", &LogEntry::started, ColumnKind::Moment),
        Count("moving_s", &LogEntry::movingSeconds, MostSeconds),
        Zones("pulse_zones_s", &LogEntry::pulseZoneSeconds),
        Zones("pace_zones_s", &LogEntry::paceZoneSeconds),
        Fixed(Moment("created", &LogEntry::created, ColumnKind::Moment)),
        Moment("changed", &LogEntry::changed, ColumnKind::Moment),
        Measure("ascent_m", &LogEntry::ascentMetres, MostClimb),
        Fixed(Flag("no_records", &LogEntry::leftOutOfRecords)),
        Fixed(Text("uid", &LogEntry::uid, ColumnKind::OptionalText)),
    };
    return columns;
}
