#pragma once

#include "model/TrainingMoves.h"
#include "model/Vocabulary.h"
#include "model/ZoneHistory.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <boost/shared_ptr.hpp>

#include <map>

/// Where a runner's plan is published: a CalDAV server, the user name there and the calendar.
/// The password is in the desktop's keyring, never here.
struct CalendarServerSettings
{
    wxString server;
    wxString user;
    wxString calendarUrl;
    wxString calendarName;
    bool publishAfterUpdate = false;
};

/// One runner's race settings, the pace last set in the pace converter and the race result
/// last entered in the race predictor.
struct User
{
    User();

    /// Display unit: Km or Miles.
    Unit unit;
    Level level;
    RaceDistance distance;
    /// Lactate-threshold pulse in beats per minute.
    int pulse;
    wxDateTime raceDate;
    /// The day the runner made the plan of these settings (the first start, or the Update
    /// that changed distance, level or race date): trainings before it were never asked of
    /// them. Invalid when not known (settings from before it was kept).
    wxDateTime planMadeOn;
    int calcSpeedMin;
    int calcSpeedSec;
    /// The predictor's race (an index into its list of races) and the time run, in seconds.
    int resultRace;
    int resultSeconds;
    CalendarServerSettings calendarServer;
    /// Single trainings of this plan the runner put on other days.
    TrainingMoves movedTrainings;
    /// The threshold pulse and paces before the current ones, with the day each gave way.
    ZoneHistory zoneHistory;
};

using UserPtr = boost::shared_ptr<User>;
using UserTable = std::map<wxString, UserPtr>;

/// The Sunday on or after `today` plus eleven weeks: a new runner's race day, so the plan
/// ends on a whole week.
wxDateTime DefaultRaceDate(const wxDateTime& today);
