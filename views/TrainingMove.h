#pragma once

#include "user/RunnerData.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <functional>

class wxWindow;

/// How a move onto a day that holds a training is answered.
enum class OccupiedDayAnswer
{
    /// The training there goes to the day the moved one left.
    Swap,
    /// Both on that day.
    Both,
    Cancel
};

/// Asks it: "Thursday 2027-01-07 holds Tempo Run. Swap the two trainings?".
using OccupiedDayQuestion = std::function<OccupiedDayAnswer(
    wxWindow* parent, const wxString& moving, const wxString& there, const wxDateTime& day)>;
OccupiedDayAnswer AskAboutOccupiedDay(wxWindow* parent, const wxString& moving,
                                      const wxString& there, const wxDateTime& day);

/// Puts the `index`-th training of `from` on `to`, asking first when `to` holds a training
/// already, and says what became of it for the status bar: moved (with a word where it
/// makes a hard day next to another), refused and why, or nothing for a cancel or a day
/// without a training.
wxString MoveTraining(RunnerData& data, const wxDateTime& from, int index, const wxDateTime& to,
                      wxWindow* parent, const OccupiedDayQuestion& ask = AskAboutOccupiedDay);
