#pragma once

#include <wx/datetime.h>

/// The local calendar fields of a valid instant.
struct LocalFields
{
    int year;
    /// 1 to 12.
    int month;
    int day;
    int hour;
    int minute;
};

/// Straight from the C library when the instant is in its range: the toolkit's breakdown
/// asks it the same and then costs as much again; outside that range, from the toolkit.
LocalFields LocalFieldsOf(const wxDateTime& date);
