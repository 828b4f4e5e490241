#pragma once

#include "model/Vocabulary.h"
#include "traininglog/RunMeasures.h"

#include <wx/datetime.h>

#include <wx/dc.h>
#include <wx/window.h>

#include <utility>
#include <vector>

class wxGraphicsContext;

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

/// A run's pace, pulse and cadence over its distance or time, its height below on the same
/// axis, a legend of the colours above. Dragging across it zooms to the stretch, a double
/// click shows the whole run again; the values under the pointer are written at the top.
/// By keyboard the arrow keys step through the splits ("km 3: 4:52, pulse 158, +12 m"),
/// each said as the chart's name, the whole run told as its description. Drawn from at most
/// a point per pixel column, so a long run redraws as fast as a short one.
class RunChart : public wxWindow
{
public:
    RunChart(wxWindow* parent, Unit unit);

    /// The run's curves; along the distance or the time, as made.
    void SetCurves(RunCurves curves, bool alongDistance);
    /// Planned stretches, drawn when the axis is time.
    void SetStretches(std::vector<ChartStretch> stretches);
    /// What the chart says: the whole run in a sentence, its splits as the key steps, and
    /// when it started (UTC; invalid when not known) for the time of day.
    void SetWords(const wxString& summary, std::vector<Split> steps, const wxDateTime& started);
    /// The split the keys have marked; -1 before the first key.
    int MarkedStep() const { return marked; }
    /// Marks a split as an arrow key does, and says it.
    void MarkStep(int index);
    /// "km 3: 4:52, pulse 158, +12 m" of a split; empty for none.
    wxString DescribeStep(int index) const;
    /// The labels of the pace axis and of the distance or time axis at the chart's size,
    /// top to bottom and left to right.
    std::vector<wxString> PaceLabels() const;
    std::vector<wxString> AxisLabels() const;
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
    bool AcceptsFocus() const override { return !curves.x.empty(); }

private:
    /// A labelled place on an axis.
    struct Tick
    {
        double value;
        wxString label;
    };
    std::vector<Tick> PaceTicks(const wxRect& plot) const;
    std::vector<Tick> PulseTicks(const wxRect& plot) const;
    std::vector<Tick> AxisTicks(const wxRect& plot) const;
    /// Where a split begins and ends on the axis.
    std::pair<double, double> StepSpan(int index) const;
    void DrawLegend(wxGraphicsContext& gc, const wxRect& plot) const;
    void OnKey(wxKeyEvent& event);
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
    ValueRange cadenceRange;
    wxString summary;
    std::vector<Split> steps;
    wxDateTime started;
    int marked = -1;
    bool alongDistance = true;
    std::vector<ChartStretch> stretches;
    double whole = 1;
    double from = 0;
    double to = 1;
    int dragStart = -1;
    int dragNow = -1;
    int pointer = -1;
};
