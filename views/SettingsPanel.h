#pragma once

#include "user/RunnerPlan.h"

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/calctrl.h>
#include <wx/generic/calctrlg.h>
#include <wx/panel.h>

#include <functional>

class wxButton;

class wxRadioBox;
class wxSpinCtrl;

/// The pane where the runner states what the program is for. It holds the chosen values
/// until Update hands them on; it shows the runner's settings again when they change
/// elsewhere (a proposal, the threshold from runs, the first start's setup).
class CreateTrainingProgramDialog : public wxPanel
{
public:
    CreateTrainingProgramDialog(wxWindow* parent, RunnerData& data);

    /// Copies the controls into the fields. Always true.
    bool TransferDataFromWindow() override;
    /// The fields as of the last transfer.
    RaceSettings GetRaceSettings() const;
    /// Shows the user's race settings in the controls: those of `changed` (ChangeNotifier
    /// bits), all unless told.
    void ShowUser(const User& user, unsigned changed = ChangeNotifier::SettingsChanged);
    /// Told of Update with the values chosen; the other buttons climb to the application.
    std::function<void(const RaceSettings& chosen)> onUpdate;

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

    RunnerData::Subscription subscription;

    wxDECLARE_EVENT_TABLE();
};
