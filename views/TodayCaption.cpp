#include "views/TodayCaption.h"

#include <wx/intl.h>

wxString TodayCaption(const wxDateTime& date)
{
    if (!date.IsValid())
        return wxString();
    const wxString caption = "Training " +
                             wxDateTime::GetWeekDayName(date.GetWeekDay(), wxDateTime::Name_Full) +
                             " " + date.FormatISODate();
    return wxGetTranslation(caption);
}
