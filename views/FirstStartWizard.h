#pragma once

#include "user/FirstStart.h"

#include <wx/wizard.h>

#include <optional>

class wxButton;
class wxCheckBox;
class wxStaticText;
class wxChoice;
class wxDatePickerCtrl;
class wxRadioBox;
class wxSpinCtrl;

/// The first start's setup, page by page: a welcome, the race (distance, date, unit), the
/// level, and what the runner knows (threshold pulse, a recent race). Cancel skips it.
class FirstStartWizard : public wxWizard
{
public:
    FirstStartWizard(wxWindow* parent, const User& user);

    /// Shows it; the choices when the runner finished it, none when skipped.
    std::optional<FirstStartChoices> Run();
    /// What the pages hold now.
    FirstStartChoices Choices() const;


    wxWizardPage* firstPage;
    wxRadioBox* distanceBox;
    wxDatePickerCtrl* raceDate;
    wxRadioBox* unitBox;
    /// Where the plan begins, or that the race is closer than the plan is long.
    wxStaticText* planStartNote;
    /// Moves the race to the first date that leaves the whole plan ahead.
    wxButton* laterRace;
    wxRadioBox* levelBox;
    wxSpinCtrl* pulseSpin;
    wxCheckBox* pulseUnknown;
    wxCheckBox* resultGiven;
    wxChoice* resultRace;
    wxSpinCtrl* hours;
    wxSpinCtrl* minutes;
    wxSpinCtrl* seconds;

private:
    void ShowPlanStart();
    /// The focus to the shown page's first control, or to Next on a page of text.
    void FocusFirstQuestion();
};
