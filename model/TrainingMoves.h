#pragma once

#include "model/Plan.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <map>
#include <optional>

/// Single trainings the runner put on other days: by the training's identity, its new day.
using TrainingMoves = std::map<wxString, wxDateTime>;

/// Why a training cannot go to a day; none when it can.
enum class MoveRefusal
{
    /// The race stands on its date.
    Race,
    /// Only within its own week or into the next one, never past the race.
    OutOfReach,
};

/// Whether the training of the plan (by identity) may go to `day`: a training (no rest day,
/// not the race) within the week the plan text gives it or the next, on or before the race
/// day's eve. None when it may.
std::optional<MoveRefusal> RefusalOfMove(const Plan& plan, const wxString& uid,
                                         const wxDateTime& day);

/// Puts the trainings named in `moves` on their days, where they may go (others stay); a
/// day a training left without any is a rest day, and a rest day that receives one is no
/// longer. Each training stays in the week that holds its new day, in day order; its
/// identity stays. Returns the moves that applied: those of another plan fall away.
TrainingMoves MoveTrainings(Plan& plan, const TrainingMoves& moves);

/// What speaks against a move, in the runner's words, said with it: `moving` (a training of
/// the plan before the move) goes into the taper or the race week, or into a recovery week,
/// from a week that is neither; its new week holds two long runs; its new day two quality
/// trainings; or it stands as a hard day next to another (a long run counts as hard).
/// `swapped` is a training that leaves `to` for the moved one's day. Empty when nothing
/// speaks against it.
wxString MoveConcern(const Plan& plan, const Training& moving, const wxDateTime& to,
                     const Training* swapped = nullptr);

/// "uid=2027-02-03;uid=2027-02-05", as the settings keep the moves; unreadable parts of a
/// text are left out when read back.
wxString TrainingMovesText(const TrainingMoves& moves);
TrainingMoves TrainingMovesFromText(const wxString& text);
