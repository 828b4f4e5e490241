/*
 * Shows a two-page notebook: one page predicts race times from a result, the other converts a pace
 * between minutes per km, minutes per mile and km/h. On the conversion page an accepted entry
 * leads to Recalculate, which brings the three forms into agreement, fills a grid of times and
 * stores the pace in the RunnerData both pages share. On the prediction page a change of race or
 * time leads to Recompute, which rewrites the predictions and stores the result; a button turns
 * that result into training paces. Both page constructors end with the same calculation, so
 * building the notebook already writes to the shared data.
 */
#include "views/Calculator.h"

#include "views/ReadableSelection.h"
#include "views/NoLayoutBelowMinimum.h"
#include "model/Converter.h"
#include "views/Accessibility.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>

namespace zelq
{
namespace
{
// The km fields run to 20:59; the mile fields to 33:59 so every km pace converts unclamped.
constexpr int MaxKmMinutes = 20;
// The slowest km pace, 20:59, is 1259 s; times 1.609344 that is about 2026 s, or 33:46 per mile,
// which fits below 33:59.
constexpr int MaxMileMinutes = 33;
constexpr int MaxKmPaceSeconds = MaxKmMinutes * 60 + 59;

// The distance is in km, to match the pace per km it is combined with; the label stays
// untranslated here.
struct TableRow
{
    const char* label;
    double distance;
};

// Marked for the catalogue; looked up when the table is filled.
const TableRow TableRows[] = {
    {wxTRANSLATE("100m"), 0.1},
    {wxTRANSLATE("200m"), 0.2},
    {wxTRANSLATE("400m"), 0.4},
    {wxTRANSLATE("800m"), 0.8},
    {wxTRANSLATE("1500m"), 1.5},
    {wxTRANSLATE("3000m"), 3.0},
    {wxTRANSLATE("5000m"), 5.0},
    {wxTRANSLATE("10000m"), 10.0},
    {wxTRANSLATE("Half marathon"), 21.0975},
    {wxTRANSLATE("Marathon"), 42.195},
};

wxSpinCtrl* MakeSpin(wxWindow* parent, int value, int max, const wxString& tooltip)
{
    auto* spin =
        new wxSpinCtrl(parent, wxID_ANY, wxString::Format("%d", value), wxDefaultPosition,
                       wxDefaultSize, wxSP_ARROW_KEYS | wxALIGN_CENTRE_HORIZONTAL, 0, max, value);
    spin->SetToolTip(tooltip);
    return spin;
}

// The value a spin field holds, written back when its text shows something else (typed
// out of range, or not a number): what the runner sees is what the other forms use.
int ShownValue(wxSpinCtrl* spin)
{
    // A text such as "05" also differs from the plain number and is rewritten as "5". SetValue
    // with an integer sends no spin event, so handlers can call this without starting themselves
    // again.
    const int value = spin->GetValue();
    if (spin->GetTextValue() != wxString::Format("%d", value))
        spin->SetValue(value);
    return value;
}

// Hands the two new fields back through the reference parameters. The controls are children of the
// static box, not of the page. The caption goes into the accessible names because two such boxes
// stand on one page, and "minutes" alone would not tell them apart.
wxStaticBoxSizer* PaceBox(wxWindow* parent, const wxString& caption, wxSpinCtrl*& minutes,
                          wxSpinCtrl*& seconds, int maxMinutes)
{
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, parent, caption);
    minutes = MakeSpin(box->GetStaticBox(), 5, maxMinutes, _("Enter minutes."));
    seconds = MakeSpin(box->GetStaticBox(), 0, 59, _("Enter seconds."));
    Accessibility::SetName(*minutes, wxString::Format(_("%s, minutes"), caption));
    Accessibility::SetName(*seconds, wxString::Format(_("%s, seconds"), caption));
    box->Add(minutes, 0, wxEXPAND | wxALL, 0);
    box->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, _("min")), 0,
             wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 3);
    box->Add(seconds, 0, wxEXPAND | wxALL, 0);
    box->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, _("sec")), 0,
             wxALIGN_CENTER_VERTICAL | wxLEFT, 3);
    return box;
}
} // namespace

// The toolkit's own notebook: a screen reader finds its pages as named tabs, and Ctrl+Page
// Up/Down turns them.
Calculator::Calculator(wxWindow* parent, RunnerData& data) : wxNotebook(parent, wxID_ANY)
{
    predictor = new Predictor(this, data);
    speed = new Speed(this, data);
    AddPage(predictor, _("Predict"));
    predictor->SetToolTip(_("Predict time for different distances."));
    AddPage(speed, _("Convert"));
    speed->SetToolTip(_("Convert between units and \nget times for common distances."));
    SetMinSize(wxSize(200, 200));
    Fit();
}

// The width is that of the wider page, but the height is the prediction page's alone, so the long
// grid of times does not make the notebook taller. Pages of 180x220 and 240x500 give 240x220, plus
// what the tabs need.
wxSize Calculator::DoGetBestSize() const
{
    const wxSize predict = CalcSizeFromPage(predictor->GetBestSize());
    const wxSize convert = CalcSizeFromPage(speed->GetBestSize());
    return wxSize(std::max(predict.x, convert.x), predict.y);
}

Calculator::Speed::Speed(wxWindow* parent, RunnerData& runnerData)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      data(runnerData)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(PaceBox(this, _("Minutes per km [min/km]"), kmMinutes, kmSeconds, MaxKmMinutes), 0,
               wxEXPAND | wxALL, 0);
    sizer->Add(
        PaceBox(this, _("Minutes per mile [min/mile]"), mileMinutes, mileSeconds, MaxMileMinutes),
        0, wxEXPAND | wxALL, 0);

    auto* speedBox = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Kilometer per hour [km/h]"));
    // Without wxTE_PROCESS_ENTER the field would send no wxEVT_TEXT_ENTER, and Enter would not
    // apply the speed. The initial "12" is replaced by the Recalculate that ends this constructor.
    speed = new wxTextCtrl(speedBox->GetStaticBox(), wxID_ANY, "12", wxDefaultPosition,
                           wxSize(70, -1), wxTE_PROCESS_ENTER);
    speed->SetToolTip(_("Enter km/h."));
    Accessibility::SetName(*speed, speedBox->GetStaticBox()->GetLabel());
    speedBox->Add(speed, 0, wxEXPAND | wxALL, 0);
    sizer->Add(speedBox, 0, wxEXPAND | wxALL, 0);

    times = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    UseReadableSelection(*times);
    // The row count is repeated in the loop below and in Recalculate, and both index TableRows
    // with it; a new distance has to change all of them together.
    times->CreateGrid(10, 1, wxGrid::wxGridSelectCells);
    times->SetColLabelValue(0, _("Time"));
    for (int row = 0; row < 10; ++row)
        times->SetRowLabelValue(row, wxGetTranslation(TableRows[row].label));
    times->SetRowLabelSize(wxGRID_AUTOSIZE);
    times->AutoSize();
    times->EnableEditing(false);
    // Has to exist before the first Recalculate, which calls Refresh on it.
    timesTable = std::make_unique<AccessibleTable>(*times, _("Times at this pace"));
    sizer->Add(times, 1, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    NoLayoutBelowMinimum(*this);

    kmMinutes->SetValue(data.GetUser().calcSpeedMin);
    kmSeconds->SetValue(data.GetUser().calcSpeedSec);

    // The handlers pass plain numbers that Recalculate compares with Converter's units, so they
    // depend on the values of those constants.
    kmMinutes->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { Recalculate(0); });
    kmSeconds->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { Recalculate(0); });
    mileMinutes->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { Recalculate(1); });
    mileSeconds->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { Recalculate(1); });
    speed->Bind(wxEVT_TEXT_ENTER, &Speed::OnSpeedEntered, this);
    speed->Bind(wxEVT_KILL_FOCUS, &Speed::OnSpeedFocusLost, this);
    Recalculate(0);
}

// Splits a pace into the two km fields after limiting it to 0 to 1259 s: 307 becomes 5 and 7. It
// leaves the other forms alone; the caller brings them into line.
void Calculator::Speed::SetKmPace(int totalSeconds)
{
    totalSeconds = std::min(std::max(totalSeconds, 0), MaxKmPaceSeconds);
    kmMinutes->SetValue(totalSeconds / 60);
    kmSeconds->SetValue(totalSeconds % 60);
}

// Takes the form the runner changed as the source and derives the others from it. The source
// fields are not rewritten from a converted value, so rounding does not alter what was entered,
// unless a mile pace lies beyond the km fields.
void Calculator::Speed::Recalculate(int source)
{
    int whole = 0;
    int hundredths = 0;
    for (wxSpinCtrl* spin : {kmMinutes, kmSeconds, mileMinutes, mileSeconds})
        ShownValue(spin);
    if (source == Converter::PerMile)
    {
        int minutes = 0;
        int seconds = 0;
        Converter::ConvertPace(Converter::PerMile, Converter::PerKm, mileMinutes->GetValue(),
                               mileSeconds->GetValue(), minutes, seconds);
        if (minutes * 60 + seconds <= MaxKmPaceSeconds)
        {
            SetKmPace(minutes * 60 + seconds);
            // The speed comes from the mile fields directly, not from the km pace just rounded to
            // whole seconds.
            Converter::ConvertPace(Converter::PerMile, Converter::KmPerHour,
                                   mileMinutes->GetValue(), mileSeconds->GetValue(), whole,
                                   hundredths);
            ShowSpeed(whole, hundredths);
        }
        else
        {
            // Beyond the km fields: they stop at their end and the other two forms follow
            // them, so the three never disagree.
            SetKmPace(MaxKmPaceSeconds);
            // Makes the next block run as if the km fields had been changed. For example 33:59 per
            // mile is about 1267 s per km, over 1259: the km fields stop at 20:59 and the mile
            // fields are set back to 33:46.
            source = Converter::PerKm;
        }
    }
    if (source == Converter::PerKm)
    {
        int minutes = 0;
        int seconds = 0;
        Converter::ConvertPace(Converter::PerKm, Converter::PerMile, kmMinutes->GetValue(),
                               kmSeconds->GetValue(), minutes, seconds);
        mileMinutes->SetValue(minutes);
        mileSeconds->SetValue(seconds);
        Converter::ConvertPace(Converter::PerKm, Converter::KmPerHour, kmMinutes->GetValue(),
                               kmSeconds->GetValue(), whole, hundredths);
        ShowSpeed(whole, hundredths);
    }

    // The grid follows the whole seconds in the km fields even after a mile entry: 8:00 per mile
    // is about 298.3 s per km, but the times use the whole seconds shown.
    const wxTimeSpan pace =
        wxTimeSpan::Minutes(kmMinutes->GetValue()) + wxTimeSpan::Seconds(kmSeconds->GetValue());
    times->Freeze();
    for (int row = 0; row < 10; ++row)
        times->SetCellValue(row, 0,
                            Converter::TimeForDistance(pace, TableRows[row].distance)
                                .Format(wxDefaultTimeSpanFormat));
    times->SetColSize(0, 64);
    times->Thaw();
    // Comes after the cells are filled, so a reader that asks next gets the new times.
    timesTable->Refresh();

    data.SetCalculatorPace(kmMinutes->GetValue(), kmSeconds->GetValue());
}

void Calculator::Speed::ShowSpeed(int whole, int hundredths)
{
    // Remembered so that ApplyTypedSpeed can tell a typed speed from the one written here.
    shownSpeed = SpeedText(whole, hundredths);
    // No text event: the field's own handlers must not run for what the program writes.
    speed->ChangeValue(shownSpeed);
}

// Runs on Enter and on leaving the field. Text equal to the last shown speed is ignored, as
// reading a rounded speed back could shift the pace: 20:58 per km is 1258 s, shown as 2.86 km/h,
// which would read back as 1259 s. This also keeps the focus loss after Enter from applying the
// same entry twice.
void Calculator::Speed::ApplyTypedSpeed()
{
    const wxString text = speed->GetValue().Strip(wxString::both);
    if (text == shownSpeed)
        return;
    double kmPerHour = 0;
    // Accept the runner's own decimal separator as well as ".".
    const bool read = text.ToDouble(&kmPerHour) || text.ToCDouble(&kmPerHour);
    // The conversion can accept "inf" and "nan" as numbers, and nan would pass the comparison with
    // zero, hence the separate test for a finite value.
    if (!read || !std::isfinite(kmPerHour) || kmPerHour <= 0)
    {
        wxLogWarning(_("Could not read the speed %s.\nEnter km/h as a positive number, such as "
                       "12.5."),
                     text);
        speed->ChangeValue(shownSpeed);
        return;
    }
    // Rounds to the nearest whole second: 12.5 km/h gives 288 s, or 4:48. The range is tested
    // while the value is still a double, because a tiny speed gives a pace too large for the int
    // cast below.
    const double paceSeconds = std::floor(3600.0 / kmPerHour + 0.5);
    if (paceSeconds < 1 || paceSeconds > MaxKmPaceSeconds)
    {
        wxLogWarning(_("The speed %s is outside what the pace fields hold.\nEnter a speed "
                       "between %s and %s km/h."),
                     text, SpeedText(2, 87), SpeedText(3600, 0));
        // Putting the last speed back also means that leaving the field later does not repeat the
        // warning.
        speed->ChangeValue(shownSpeed);
        return;
    }
    SetKmPace(static_cast<int>(paceSeconds));
    // Rewrites the speed from the rounded pace, so a typed 12.7 becomes 283 s and is then shown as
    // 12.72.
    Recalculate(Converter::PerKm);
}

void Calculator::Speed::OnSpeedEntered(wxCommandEvent&)
{
    ApplyTypedSpeed();
}

void Calculator::Speed::OnSpeedFocusLost(wxFocusEvent& event)
{
    ApplyTypedSpeed();
    // The native control needs the focus event too; without Skip it could miss that it lost the
    // focus.
    event.Skip();
}

Calculator::Predictor::Predictor(wxWindow* parent, RunnerData& runnerData)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      data(runnerData)
{
    confirmOverwrite = [this]
    {
        // No is the default button, so a stray Enter keeps the existing paces.
        return wxMessageBox(_("Replace the paces of zones 1 to 5 with the paces from this "
                              "result?"),
                            _("Use as my training paces"),
                            wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, this) == wxYES;
    };
    const PredictorRaces races;
    RaceNames = races.names;
    RaceDistances = races.distances;

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The race above its time keeps the page narrow enough to share a row of the window.
    auto* inputs = new wxStaticBoxSizer(wxVERTICAL, this, _("Predict times for this race"));
    auto* timeRow = new wxBoxSizer(wxHORIZONTAL);
    wxWindow* box = inputs->GetStaticBox();
    // The result the runner entered last.
    const User& user = data.GetUser();
    // A stored race outside the list falls back to index 2, the same index Recompute and
    // UseAsTrainingPaces use when nothing is selected. The sign is tested first because the cast
    // would turn a negative index into a huge one.
    const int race = user.resultRace >= 0 && static_cast<size_t>(user.resultRace) < RaceNames.size()
                         ? user.resultRace
                         : 2;
    raceChoice = new wxComboBox(box, wxID_ANY, RaceNames[race], wxDefaultPosition, wxDefaultSize,
                                RaceNames, wxCB_READONLY | wxCB_DROPDOWN);
    raceChoice->SetSelection(race);
    Accessibility::SetName(*raceChoice, _("Race"));
    inputs->Add(raceChoice, 0, wxBOTTOM, 2);
    // Splits the stored seconds over the three fields: 12340 gives 3 hours, 205 % 60 = 25 minutes
    // and 40 seconds. Recompute joins them again.
    hours = MakeSpin(box, user.resultSeconds / 3600, 7, _("Enter hours."));
    minutes = MakeSpin(box, user.resultSeconds / 60 % 60, 59, _("Enter minutes."));
    seconds = MakeSpin(box, user.resultSeconds % 60, 59, _("Enter seconds."));
    Accessibility::SetName(*hours, _("Race time, hours"));
    Accessibility::SetName(*minutes, _("Race time, minutes"));
    Accessibility::SetName(*seconds, _("Race time, seconds"));
    for (auto [spin, label] :
         {std::pair{hours, _("hours")}, {minutes, _("min")}, {seconds, _("sec")}})
    {
        timeRow->Add(spin, 0, wxALL, 0);
        // The gap after a unit is the sizer's, not a blank in the translated word.
        timeRow->Add(new wxStaticText(box, wxID_ANY, label), 0,
                     wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 3);
    }
    inputs->Add(timeRow, 0, 0, 0);
    usePaces = new wxButton(box, wxID_ANY, _("Use as my training paces"));
    usePaces->SetToolTip(_("Set the paces of zones 1 to 5 from this result."));
    inputs->Add(usePaces, 0, wxTOP, 2);
    sizer->Add(inputs, 0, wxEXPAND | wxALL, 0);

    auto* output = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Predicted times"));
    result = new wxStaticText(output->GetStaticBox(), wxID_ANY, wxString());
    output->Add(result, 0, 0, 0);
    sizer->Add(output, 0, wxEXPAND | wxALL, 0);
    SetSizer(sizer);
    NoLayoutBelowMinimum(*this);

    raceChoice->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { Recompute(); });
    usePaces->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { UseAsTrainingPaces(); });
    for (wxSpinCtrl* spin : {hours, minutes, seconds})
        spin->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { Recompute(); });
    Recompute();
}

// Corrects the fields before reading them, so the predictions and the stored result match what is
// shown.
void Calculator::Predictor::Recompute()
{
    for (wxSpinCtrl* spin : {hours, minutes, seconds})
        ShownValue(spin);
    PredictorRaces races;
    races.names = RaceNames;
    races.distances = RaceDistances;
    const int selection = raceChoice->GetSelection();
    const wxString table =
        PredictionTable(races, selection < 0 ? 2 : static_cast<size_t>(selection),
                        hours->GetValue(), minutes->GetValue(), seconds->GetValue());
    // The table is aligned with spaces, which needs a fixed-width font. The font is set before the
    // text is measured below.
    result->SetFont(wxFont(12, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    result->SetLabel(table);
    // The table's columns need its full width: GTK would otherwise break the lines at the
    // spaces when the page is first laid out narrower, putting each time under its race.
    wxClientDC dc(result);
    dc.SetFont(result->GetFont());
    result->SetMinSize(dc.GetMultiLineTextExtent(table));
    Fit();
    data.SetRaceResult(selection < 0 ? 2 : selection,
                       hours->GetValue() * 3600 + minutes->GetValue() * 60 + seconds->GetValue());
}
} // namespace zelq

namespace zelq
{
// Returns true only when the paces were written; an implausible result or a refused question
// leaves them unchanged. The fields are corrected again first, since a typed text may not have
// gone through Recompute yet.
bool Calculator::Predictor::UseAsTrainingPaces()
{
    for (wxSpinCtrl* spin : {hours, minutes, seconds})
        ShownValue(spin);
    const int selection = raceChoice->GetSelection();
    const size_t race = selection < 0 ? 2 : static_cast<size_t>(selection);
    const wxTimeSpan time(hours->GetValue(), minutes->GetValue(), seconds->GetValue());
    if (!IsPlausibleResult(RaceDistances[race], time))
    {
        wxLogWarning(_("%s in %s is not a result a runner can have.\nCheck the race and the "
                       "time; the paces stay as they are."),
                     RaceNames[race], time.Format(wxDefaultTimeSpanFormat));
        return false;
    }
    // The question is asked only when there is a training pace to lose; with none set, the paces
    // are written at once.
    if (HasAnyTrainingPace(data.GetZonePaces()) && !confirmOverwrite())
        return false;
    // The threshold pace is worked out per km, and the runner's unit is passed along for the zone
    // paces made from it.
    data.SetTrainingPaces(
        PacesFromThreshold(ThresholdPacePerKm(RaceDistances[race], time), data.GetUser().unit));
    return true;
}
} // namespace zelq
