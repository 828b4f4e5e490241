/*
 * Fills a new runner's settings with defaults, the race day worked out from today's date.
 */
#include "user/User.h"

wxDateTime DefaultRaceDate(const wxDateTime& today)
{
    const wxDateTime day = today.GetDateOnly() + wxDateSpan::Weeks(11);
    // Sunday counts as 0: a Wednesday (3) gives 4 days, and the modulo turns Sunday's 7 into 0.
    const int daysToSunday = (7 - day.GetWeekDay()) % 7;
    return day + wxDateSpan::Days(daysToSunday);
}

User::User()
    : unit(Km), level(Low), distance(Km10), pulse(160),
      raceDate(DefaultRaceDate(wxDateTime::Today())), calcSpeedMin(5), calcSpeedSec(0),
      resultRace(2), resultSeconds(45 * 60)
{
}
