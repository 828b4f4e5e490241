/*
 * Breaks an instant into local date and time fields with localtime_r, or with wxDateTime when the
 * instant is out of range or that call fails.
 */
#include "model/LocalFields.h"

#include <ctime>

LocalFields LocalFieldsOf(const wxDateTime& date)
{
    // The range in which the toolkit asks the C library too: 1970 to 2038.
    const wxLongLong milliseconds = date.GetValue();
    if (milliseconds >= 0 && milliseconds / 1000 < wxINT32_MAX)
    {
        const time_t ticks = static_cast<time_t>((milliseconds / 1000).GetValue());
        struct tm fields;
        // The C library counts years from 1900 and months from 0.
        if (localtime_r(&ticks, &fields))
            return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
                    fields.tm_min};
    }
    const wxDateTime::Tm fields = date.GetTm();
    return {fields.year, fields.mon + 1, fields.mday, fields.hour, fields.min};
}
