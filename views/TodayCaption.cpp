#include "views/TodayCaption.h"

#include <wx/intl.h>

wxString TodayCaption(const wxDateTime& date)
{
    if (!date.IsValid())
        return wxString();
    // One format for the translator, with the day's name and date filled in.
    return wxString::Format(_("Training %s %s"),
                            wxDateTime::GetWeekDayName(date.GetWeekDay(), wxDateTime::Name_Full),
                            date.FormatISODate());
}
