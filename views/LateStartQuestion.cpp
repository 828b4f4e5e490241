/*
 * Asks in one modal message box whether to join the plan late or to race later, and turns the
 * button pressed into a LateStartAnswer.
 */
#include "views/LateStartQuestion.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

LateStartAnswer AskAboutLateStart(wxWindow* parent, const LateStart& late)
{
    wxMessageDialog dialog(parent,
                           LateStartText(late) + "\n\n" +
                               _("The plan stays whole and still ends in race week: the weeks "
                                 "before yours are shown as before you started, not missed."),
                           _("Your race is closer than the plan"),
                           wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_QUESTION);
    // Only the labels change: the first button still returns wxID_YES and the second wxID_NO,
    // which the switch relies on.
    dialog.SetYesNoCancelLabels(
        wxString::Format(_("&Start in week %d"), late.startWeek),
        wxString::Format(_("&Race on %s"), late.fullPlanRaceDate.FormatISODate()),
        _("Cancel"));
    switch (dialog.ShowModal())
    {
    case wxID_YES:
        return LateStartAnswer::StartInWeek;
    case wxID_NO:
        return LateStartAnswer::RaceLater;
    // Closing the box without choosing also ends here.
    default:
        return LateStartAnswer::Cancel;
    }
}
