/*
 * Fixed strings that key each docked pane: the same text names the pane in the docking manager and
 * in the map of live panes, so a changed value no longer matches layouts stored under the old one.
 */
#pragma once

// The names by which commands and layouts find the docked panes.
namespace PaneName
{
constexpr const char* Zones = "Zones";
constexpr const char* TrainingType = "TrainingType";
constexpr const char* Settings = "Settings";
constexpr const char* Today = "Today";
constexpr const char* WeekDay = "WeekDay";
constexpr const char* Book = "Book";
constexpr const char* Calculator = "Calculator";
constexpr const char* TrainingTable = "TrainingTable";
constexpr const char* Help = "Help";
constexpr const char* WeeklyLoad = "WeeklyLoad";
constexpr const char* Calendar = "Calendar";
constexpr const char* Runs = "Runs";
constexpr const char* Records = "Records";
constexpr const char* Fitness = "Fitness";
constexpr const char* Totals = "Totals";
} // namespace PaneName
