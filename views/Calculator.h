#pragma once

#include "model/RacePrediction.h"
#include "user/RunnerData.h"
#include "views/AccessibleTable.h"

#include <wx/notebook.h>
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <vector>

class wxButton;
class wxComboBox;
class wxGrid;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;
class wxTextCtrl;

namespace zelq
{
/// The calculator pane: a race time predictor and a pace converter on two pages.
class Calculator : public wxNotebook
{
public:
    Calculator(wxWindow* parent, RunnerData& data);

    /// As high as the prediction page: the converter's table scrolls rather than making the
    /// pane's whole row of the window taller.
    wxSize DoGetBestSize() const override;

    /// One pace as minutes per km, minutes per mile and km/h, with times for ten distances.
    class Speed : public wxPanel
    {
    public:
        Speed(wxWindow* parent, RunnerData& data);

        /// The other forms and the table follow the form the runner changed: 0 per km,
        /// 1 per mile.
        void Recalculate(int source);
        /// Converts a typed km/h back into the paces; a text that is no positive number, or a
        /// speed beyond what the pace fields hold, is refused and the field shows the speed
        /// of the current pace again.
        void ApplyTypedSpeed();

        wxSpinCtrl* kmMinutes;
        wxSpinCtrl* kmSeconds;
        wxSpinCtrl* mileMinutes;
        wxSpinCtrl* mileSeconds;
        wxTextCtrl* speed;
        wxGrid* times;

    private:
        void SetKmPace(int totalSeconds);
        void ShowSpeed(int whole, int hundredths);
        void OnSpeedEntered(wxCommandEvent& event);
        void OnSpeedFocusLost(wxFocusEvent& event);

        RunnerData& data;
        wxString shownSpeed;
        std::unique_ptr<AccessibleTable> timesTable;
    };

    /// Predicts the times of five races from one result, and sets the runner's zone paces
    /// from it.
    class Predictor : public wxPanel
    {
    public:
        Predictor(wxWindow* parent, RunnerData& data);

        /// The predicted times again, from the race and the time chosen.
        void Recompute();
        /// Fills the zone paces of zones 1..5 from the entered result. A result no person
        /// runs is refused with a warning; paces the runner has are replaced only when
        /// `confirmOverwrite` agrees. Returns whether the paces were set.
        bool UseAsTrainingPaces();

        /// Asks whether the runner's own paces may be replaced (tests answer themselves).
        std::function<bool()> confirmOverwrite;
        wxButton* usePaces;

        wxArrayString RaceNames;
        std::vector<double> RaceDistances;
        wxComboBox* raceChoice;
        wxSpinCtrl* hours;
        wxSpinCtrl* minutes;
        wxSpinCtrl* seconds;
        wxStaticText* result;

    private:
        RunnerData& data;
    };

    Predictor* predictor;
    Speed* speed;
};
} // namespace zelq
