/*
 * Checks, replaces and inverts the order of a week's day entries; the inversion uses the entries
 * as indices unchecked, so it needs an order that passes the check.
 */
#include "model/WeekDayOrder.h"

WeekDayOrder IdentityWeekDayOrder()
{
    return {0, 1, 2, 3, 4, 5, 6};
}

bool IsWeekDayOrder(const WeekDayOrder& order)
{
    std::array<bool, 7> seen{};
    for (int entry : order)
    {
        // The range test comes first to keep the index into seen within 0 to 6.
        if (entry < 0 || entry > 6 || seen[entry])
            return false;
        seen[entry] = true;
    }
    return true;
}

WeekDayOrder ValidWeekDayOrder(const WeekDayOrder& order)
{
    return IsWeekDayOrder(order) ? order : IdentityWeekDayOrder();
}

WeekDayOrder InverseWeekDayOrder(const WeekDayOrder& order)
{
    WeekDayOrder position{};
    for (int d = 0; d < 7; ++d)
        position[order[d]] = d;
    return position;
}
