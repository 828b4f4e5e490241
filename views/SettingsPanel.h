#pragma once

#include "user/RunnerData.h"

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/calctrl.h>
#include <wx/generic/calctrlg.h>
#include <wx/panel.h>

class wxButton;

class wxRadioBox;
class wxSpinCtrl;

/// The pane where the runner states what the program is for. It only holds the chosen
/// values; its buttons send their commands up to the frame and the application.
class CreateTrainingProgramDialog : public wxPanel
{
public:
    CreateTrainingProgramDialog(wxWindow* parent, const User& user);

    /// Copies the controls into the fields. Always true.
    bool TransferDataFromWindow() override;
    /// The fields as of the last transfer.
    RaceSettings GetRaceSettings() const;
    /// Shows the user's race settings in the controls (after the first start's setup).
    void ShowUser(const User& user);

    wxRadioBox* levelBox;
    wxRadioBox* distanceBox;
    wxRadioBox* unitBox;
    /// The generic control: the native one ignores the Monday-first flag.
    wxGenericCalendarCtrl* raceCalendar;
    wxButton* updateButton;
    wxSpinCtrl* pulseSpin;
    wxArrayString levelChoices;
    wxArrayString distanceChoices;
    wxArrayString unitChoices;

    RaceDistance distance = Km5;
    Level level = Low;
    Unit unit = Km;
    wxDateTime raceDate;
    int pulse = 0;

private:
    /// The calendar's accessible name carries its date.
    void NameRaceCalendar();
    void ShowCalendarFocus(bool focused);

    wxDECLARE_EVENT_TABLE();
};
