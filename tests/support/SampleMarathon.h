#pragma once

#include "model/Plan.h"
#include "model/ZoneGuide.h"

#include <memory>

/// The plan the calendar and PDF checks and benchmarks use: marathon, High level, in miles,
/// racing on Sunday 18 April 2027, the largest plan there is.
inline std::unique_ptr<Plan> SampleMarathonPlan()
{
    auto plan = std::make_unique<Plan>(Marathon, High, wxDateTime(18, wxDateTime::Apr, 2027),
                                       IdentityWeekDayOrder());
    plan->Generate(Miles);
    return plan;
}

/// A threshold pulse and paces per mile for every zone, so every bound is known.
inline ZoneGuide SampleMarathonGuide()
{
    ZoneGuide guide;
    guide.pulse = 172;
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        guide.minPaces[zone] = wxTimeSpan::Seconds(780 - 60 * zone);
        guide.maxPaces[zone] = wxTimeSpan::Seconds(820 - 60 * zone);
    }
    return guide;
}
