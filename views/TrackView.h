#pragma once

#include "model/Vocabulary.h"
#include "traininglog/RunSamples.h"

#include <wx/window.h>

#include <vector>

/// The shape of a run's way from its positions: a line in a projection true to the local
/// distances, north up, a green start, a dark finish and a tick at every kilometre (or
/// mile). No map beneath: nothing is fetched from anywhere.
class TrackView : public wxWindow
{
public:
    TrackView(wxWindow* parent, Unit unit);

    void SetSamples(const RunSamples& run);
    /// How many positions the line is drawn through.
    size_t PositionCount() const { return east.size(); }

    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);

    Unit unit;
    /// Metres east and north of the first position, by position.
    std::vector<double> east;
    std::vector<double> north;
    /// Where each whole kilometre (or mile) was passed, as an index into the positions.
    std::vector<size_t> ticks;
};
