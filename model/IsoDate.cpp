/*
 * Writes an ISO date digit by digit from the local calendar fields.
 */
#include "model/IsoDate.h"

#include "model/LocalFields.h"

wxString IsoDate(const wxDateTime& date)
{
    const LocalFields tm = LocalFieldsOf(date);
    // The array has room for four digits of year, so other years go to the toolkit's formatter.
    if (tm.year < 0 || tm.year > 9999)
        return date.FormatISODate();
    const int month = tm.month;
    const wxChar text[] = {wxChar('0' + tm.year / 1000),
                           wxChar('0' + tm.year / 100 % 10),
                           wxChar('0' + tm.year / 10 % 10),
                           wxChar('0' + tm.year % 10),
                           '-',
                           wxChar('0' + month / 10),
                           wxChar('0' + month % 10),
                           '-',
                           wxChar('0' + tm.day / 10),
                           wxChar('0' + tm.day % 10)};
    // The length is passed because the array has no terminating null.
    return wxString(text, sizeof(text) / sizeof(text[0]));
}
