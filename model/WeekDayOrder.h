#pragma once

#include <array>

/// weekDayOrder[d] is the plan-text day entry placed on calendar day d (Monday = 0).
using WeekDayOrder = std::array<int, 7>;

/// 0, 1, ..., 6: the plan text's own order.
WeekDayOrder IdentityWeekDayOrder();

/// Whether every entry 0..6 occurs exactly once.
bool IsWeekDayOrder(const WeekDayOrder& order);

/// The order itself when it is a permutation of 0..6, else the identity.
WeekDayOrder ValidWeekDayOrder(const WeekDayOrder& order);

/// position[i] = the day d with order[d] = i; the order must be valid.
WeekDayOrder InverseWeekDayOrder(const WeekDayOrder& order);
