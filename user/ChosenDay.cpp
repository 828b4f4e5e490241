#include "user/ChosenDay.h"

void ChosenDay::Choose(const wxDateTime& chosen, int trainingIndex, bool evenIfSame)
{
    if (!chosen.IsValid())
        return;
    // The followers answer a choice by showing it, and a pane that shows a day may choose it
    // in turn: the same choice again is no news.
    const bool same = day.IsValid() && day.IsSameDate(chosen) && index == trainingIndex;
    day = chosen.GetDateOnly();
    index = trainingIndex;
    if (!same || evenIfSame)
        changes.Notify(ChangeNotifier::DayChosen);
}
