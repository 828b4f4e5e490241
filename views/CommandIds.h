#pragma once

#include <wx/defs.h>

// Command identifiers shared by the menus, the panes' buttons and the handlers.
enum CommandId
{
    ID_CREATE_PROGRAM = 0,
    ID_EXPORT_CALENDAR = 1,
    ID_SAVE_PERSPECTIVE = 2,
    ID_LOAD_PERSPECTIVE = 3,
    ID_HELP = 7,
    ID_DELETE_PERSPECTIVE = 8,
    ID_FULLSCREEN = 9,
    ID_WEEKDAY_GRID = 11,
    ID_EXPORT_PDF = 12,
    ID_EXPORT_LOG = 13,
    ID_IMPORT_LOG = 14,
    ID_BACK_UP_LOG = 15,
    ID_IMPORT_RUNS = 16,
    ID_IMPORT_FROM_WATCH = 17,
    ID_SEND_WORKOUTS = 18,
    ID_PUBLISH_CALENDAR = 19,
    ID_THRESHOLD_FROM_RUNS = 20,
    ID_STOP_IMPORT = 21,
    ID_MOVE_TRAINING = 22,
    ID_PLAN_CHANGES = 23,
    /// The View menu's items, one per pane in the order of the pane table.
    ID_VIEW_PANE_FIRST = 100,
    ID_VIEW_PANE_LAST = 149
};
