#pragma once

#include "model/RacePrediction.h"
#include "user/RunnerData.h"

#include <wx/aui/auibook.h>
#include <wx/panel.h>

#include <vector>

class wxComboBox;
class wxGrid;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;
class wxTextCtrl;

namespace zelq
{
/// The calculator pane: a race time predictor and a pace converter on two pages.
class Calculator : public wxAuiNotebook
{
public:
    Calculator(wxWindow* parent, RunnerData& data);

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
    };

    /// Predicts the times of five races from one result.
    class Predictor : public wxPanel
    {
    public:
        explicit Predictor(wxWindow* parent);

        /// Recomputes the table; the window's own update operation does the same.
        void Update() override;

        wxArrayString RaceNames;
        std::vector<double> RaceDistances;
        wxComboBox* raceChoice;
        wxSpinCtrl* hours;
        wxSpinCtrl* minutes;
        wxSpinCtrl* seconds;
        wxStaticText* result;
    };

    Predictor* predictor;
    Speed* speed;
};
} // namespace zelq
