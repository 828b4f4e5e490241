/*
 * Builds plans on the heap and generates them before handing them over, either from a distance and
 * level or from a text.
 */
#pragma once

#include "model/Plan.h"

#include <memory>

/// 1 June 2025, a Sunday.
inline wxDateTime SundayRace()
{
    return wxDateTime(1, wxDateTime::Jun, 2025);
}

inline std::unique_ptr<Plan> MakePlan(RaceDistance distance, Level level,
                                      const wxDateTime& raceDate = SundayRace(),
                                      const WeekDayOrder& order = IdentityWeekDayOrder(),
                                      Unit unit = Km)
{
    auto plan = std::make_unique<Plan>(distance, level, raceDate, order);
    plan->Generate(unit);
    return plan;
}

inline std::unique_ptr<Plan> MakePlanFrom(const wxString& text, Unit unit = Km)
{
    // Distance, level, race date and week day order are fixed here; the caller chooses only the
    // text and the unit.
    auto plan = std::make_unique<Plan>(Km5, Low, SundayRace(), IdentityWeekDayOrder());
    plan->GenerateFrom(text, unit);
    return plan;
}
