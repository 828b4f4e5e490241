#pragma once

#include "traininglog/LogEntry.h"

#include <vector>

/// How a field of an entry is kept, in the log's table and in its CSV.
enum class ColumnKind
{
    /// Never null; empty is empty.
    Text,
    /// Null (an empty CSV field) when empty.
    OptionalText,
    Day,
    /// Null when unknown (invalid).
    Moment,
    Status,
    /// A whole number, null when 0 ("not known").
    Count,
    /// A number with fractions, null when 0.
    Measure,
    /// Seconds in each zone as "0,600,...", null when no time is in any zone.
    Zones,
    /// 0 or 1.
    Flag
};

/// One field of an entry: its name (the table's column and the CSV's header alike), its kind
/// and the member of LogEntry it is. The one list from which the log's statements and the
/// CSV's rows are both made, so that a field added to one is in the other.
struct EntryColumn
{
    const char* name;
    ColumnKind kind;
    /// The most a count or measure read from outside may be: a shifted column is caught.
    double most = 0;
    /// Written with a new entry and not by a change of it: the identity and the creation
    /// moment never change, a flag with a command of its own is changed by that.
    bool fixed = false;
    wxString LogEntry::*text = nullptr;
    wxDateTime LogEntry::*moment = nullptr;
    int LogEntry::*count = nullptr;
    double LogEntry::*measure = nullptr;
    ZoneSeconds LogEntry::*zones = nullptr;
    bool LogEntry::*flag = nullptr;
};

/// Every field of an entry but its row id and its user (a reference to the users' table; the
/// CSV's first column): the order of the CSV's columns.
const std::vector<EntryColumn>& EntryColumns();
