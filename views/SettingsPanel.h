#pragma once

#include "user/User.h"

#include <wx/arrstr.h>
#include <wx/calctrl.h>
#include <wx/datetime.h>
#include <wx/panel.h>

class wxButton;

class wxRadioBox;
class wxSpinCtrl;

/// The pane where the runner states what the program is for. It only holds the chosen
/// values; its buttons send their commands up to the frame and the application.
class CreateTrainingProgramDialog : public wxPanel
{
public:
    CreateTrainingProgramDialog(wxWindow* parent, const UserPtr& user, int level, int distance,
                                const wxDateTime& raceDate, int pulse);

    /// Copies the controls into the fields; warns when the race is not on a Sunday and
    /// validationLevel is above 1. Always true.
    bool TransferDataFromWindow() override;

    /// The race-date check runs only above 1.
    int validationLevel;
    wxRadioBox* levelBox;
    wxRadioBox* distanceBox;
    wxRadioBox* unitBox;
    wxCalendarCtrl* raceCalendar;
    wxButton* updateButton;
    wxSpinCtrl* pulseSpin;
    wxArrayString levelChoices;
    wxArrayString distanceChoices;
    wxArrayString unitChoices;

    int distance = 0;
    int level = 0;
    int unit = 0;
    wxDateTime raceDate;
    int pulse = 0;

    wxDECLARE_EVENT_TABLE();
};
