#pragma once

#include "model/Vocabulary.h"
#include "traininglog/RunMeasures.h"

#include <wx/dc.h>
#include <wx/window.h>

#include <vector>

/// A planned stretch laid over a run's time axis: its zone's band of pace.
struct ChartStretch
{
    double startSeconds = 0;
    double seconds = 0;
    int zone = 0;
    /// Seconds per kilometre; 0 where the runner has no pace for the zone.
    double fastestPace = 0;
    double slowestPace = 0;
};

/// A run's pace and pulse over its distance or time, its height below on the same axis.
/// Dragging across it zooms to the stretch, a double click shows the whole run again; the
/// values under the pointer are written at the top. Drawn from at most a point per pixel
/// column, so a long run redraws as fast as a short one.
class RunChart : public wxWindow
{
public:
    RunChart(wxWindow* parent, Unit unit);

    /// The run's curves; along the distance or the time, as made.
    void SetCurves(RunCurves curves, bool alongDistance);
    /// Planned stretches, drawn when the axis is time.
    void SetStretches(std::vector<ChartStretch> stretches);
    /// The part of the axis shown, in metres or seconds.
    double ShownFrom() const { return from; }
    double ShownTo() const { return to; }
    /// Zooms to a part of the axis; the whole run again for an empty or reversed range.
    void ShowRange(double first, double last);
    /// What the top line says for the axis value `x`.
    wxString DescribeAt(double x) const;

    /// Draws the chart at its window's size on `dc`: what a paint draws, for a benchmark or
    /// a picture of it.
    void Draw(wxDC& dc);

    wxSize DoGetBestSize() const override;

private:
    wxRect Plot() const;
    wxRect HeightBand() const;
    double XOf(double value, const wxRect& plot) const;
    double ValueAtX(int pixel) const;
    wxString AxisText(double value) const;
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    /// The values a curve takes, its wildest few left out, with a little room.
    struct ValueRange
    {
        bool known = false;
        double low = 0;
        double high = 0;
    };

    Unit unit;
    RunCurves curves;
    ValueRange paceRange;
    ValueRange pulseRange;
    ValueRange heightRange;
    bool alongDistance = true;
    std::vector<ChartStretch> stretches;
    double whole = 1;
    double from = 0;
    double to = 1;
    int dragStart = -1;
    int dragNow = -1;
    int pointer = -1;
};
