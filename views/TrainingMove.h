#pragma once

#include "user/RunnerPlan.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <functional>
#include <optional>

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

/// Asks the day to move a training to: "Move Tempo Run of Tuesday 2027-01-05 to:", a date
/// field on its day; none when cancelled.
using MoveDayQuestion =
    std::function<std::optional<wxDateTime>(wxWindow* parent, const wxString& name, const wxDateTime& from)>;
std::optional<wxDateTime> AskMoveDay(wxWindow* parent, const wxString& name,
                                     const wxDateTime& from);

/// What a move did: what to say in the status bar (moved, with what speaks against it
/// (MoveConcern); refused and why; nothing for a cancel or a day without a training),
/// and which training of its new day the moved one is (-1 when it did not move).
struct MoveOutcome
{
    wxString said;
    int indexThere = -1;
};

/// Puts the `index`-th training of `from` on `to`, asking first when `to` holds a training
/// already.
MoveOutcome MoveTraining(RunnerPlan& runnerPlan, const wxDateTime& from, int index, const wxDateTime& to,
                      wxWindow* parent, const OccupiedDayQuestion& ask = AskAboutOccupiedDay);
