#pragma once

#include "model/LateStart.h"

class wxWindow;

enum class LateStartAnswer
{
    /// Keep the race and come in at the week that holds today.
    StartInWeek,
    /// Move the race to the first date that leaves the whole plan ahead.
    RaceLater,
    /// Neither: nothing is built.
    Cancel
};

/// Says that the race is closer than the plan is long and asks how to go on.
LateStartAnswer AskAboutLateStart(wxWindow* parent, const LateStart& late);
