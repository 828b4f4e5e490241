#pragma once

#include "user/RunnerData.h"

#include <wx/panel.h>

class wxChoice;
class wxStaticText;
class ZoneGrid;

/// The zones pane: the zone table, and above it, once the runner has changed their threshold
/// pulse or paces, a choice of the zones of earlier days (the latest first), which the table
/// then shows.
class ZonesPane : public wxPanel
{
public:
    ZonesPane(wxWindow* parent, RunnerData& data);

    ZoneGrid& Grid() { return *grid; }
    /// Shows the zones of choice `index` (0: today's, 1: the ones before, …), as the runner
    /// picks them.
    void ShowChoice(int index);
    wxChoice& HistoryChoice() { return *choice; }

private:
    void FillChoice();

    RunnerData& data;
    RunnerData::Subscription subscription;
    wxStaticText* label;
    wxChoice* choice;
    ZoneGrid* grid;
};
