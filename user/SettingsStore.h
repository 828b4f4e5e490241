#pragma once

#include "model/Vocabulary.h"
#include "model/WeekDayOrder.h"

#include <wx/config.h>
#include <wx/datetime.h>

#include <functional>

class Plan;

// Reading and writing the runner's settings in the configuration store. Everything read
// is checked before use: a damaged store never reaches a table with an index out of range.

/// Fills the user table from "Users" and each user's group; repeated names are skipped.
void LoadUsers(wxConfigBase& config);

/// Overwrites `order` with "WeekDayOrder"; anything but a permutation of 0..6 gives 0..6.
void ReadWeekDayOrder(wxConfigBase& config, WeekDayOrder& order);

/// Receives one stored pace: zone, first (min) or second (max) pace, display unit.
using PaceReceiver = std::function<void(const wxTimeSpan& pace, bool isMin, int zone, Unit unit)>;

/// Reads the twelve pace keys of a user and hands each pace over, zone by zone.
void LoadPaces(wxConfigBase& config, const wxString& name, const PaceReceiver& receive);

/// Writes the shared zone array's paces under a user's name ("5:7" for 5 min 7 s).
void SavePaces(wxConfigBase& config, const wxString& name);

/// The plan's week-day order (when there is a plan), every user and the current user's paces.
void SaveSettings(wxConfigBase& config, const Plan* plan);

/// An integer key, clamped to the int range whatever text the store holds.
int ReadInt(wxConfigBase& config, const wxString& key, int defaultValue);
