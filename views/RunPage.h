#pragma once

#include "model/Plan.h"
#include "model/ZoneGuide.h"
#include "traininglog/LogEntry.h"
#include "views/RunCommands.h"

#include <wx/frame.h>

#include <memory>
#include <optional>
#include <vector>

class AccessibleTable;
class RunChart;
class TrackView;
class ZoneBars;
class wxGrid;
class wxNotebook;

/// One run on a page of its own: what it was planned as and what was run, its pace, pulse
/// and height over the way, its splits and the watch's laps, its time in the zones, the
/// shape of its way and, for a planned training, the plan's sections over the run with the
/// time spent in each section's pace band.
class RunPage : public wxFrame
{
public:
    /// `planned` is the training the run was logged for, if the plan still holds it.
    RunPage(wxWindow* parent, const LogEntry& entry, std::optional<RunSamples> samples,
            const Training* planned, const ZoneGuide& guide, Unit unit,
            const RunCommands& commands = {});
    ~RunPage() override;

    RunChart& GetChart() { return *chart; }
    TrackView& GetTrack() { return *track; }
    wxGrid& GetSplits() { return *splits; }
    wxGrid& GetLaps() { return *laps; }
    ZoneBars& GetZones() { return *zones; }
    /// The plan's sections with their time in band; null without a planned training.
    wxGrid* GetSections() { return sections; }

private:
    void FillSplits(const RunSamples& run, Unit unit);
    void FillLaps(const RunSamples& run, Unit unit);
    void FillSections(const RunSamples& run, const Training& training, const ZoneGuide& guide,
                      Unit unit);

    RunChart* chart = nullptr;
    TrackView* track = nullptr;
    wxNotebook* book = nullptr;
    wxGrid* splits = nullptr;
    wxGrid* laps = nullptr;
    ZoneBars* zones = nullptr;
    wxGrid* sections = nullptr;
    std::vector<std::unique_ptr<AccessibleTable>> readers;
};
