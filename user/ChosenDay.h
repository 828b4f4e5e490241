#pragma once

#include "user/ChangeNotifier.h"

#include <wx/datetime.h>

/// The day the runner looks at, and which of its trainings: chosen in one pane (the table,
/// the calendar, the weekly chart), shown by every pane that follows it. Those are told
/// through the runner's notifier (DayChosen) and show the day themselves.
class ChosenDay
{
public:
    explicit ChosenDay(ChangeNotifier& notifier) : changes(notifier) {}
    ChosenDay(const ChosenDay&) = delete;
    ChosenDay& operator=(const ChosenDay&) = delete;

    /// Chooses a day and its training; the followers are told when it is another one, or
    /// always when `evenIfSame` (the plan under the day changed).
    void Choose(const wxDateTime& day, int index, bool evenIfSame = false);
    /// Invalid until a day was chosen.
    const wxDateTime& Day() const { return day; }
    int Index() const { return index; }

private:
    ChangeNotifier& changes;
    wxDateTime day;
    int index = 0;
};
