/*
 * Moves one training of the plan to another day and holds the two dialogs that go with it.
 * MoveTraining checks the request, lets RefusalOfMove judge the target day, asks when that day is
 * taken, gathers the new days by uid in a PlanMove and applies them with a single runnerPlan.Move.
 * Nothing is changed before that call, so an early return leaves the plan as it was. Pointers into
 * the plan are used only up to there; afterwards the training is found again by its uid.
 */
#include "views/TrainingMove.h"

#include "model/TrainingMoves.h"
#include "model/TrainingType.h"
#include "model/TrainingUid.h"

#include "views/Accessibility.h"

#include <wx/datectrl.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
wxString DayText(const wxDateTime& day)
{
    return wxDateTime::GetWeekDayName(day.GetWeekDay()) + " " + day.FormatISODate();
}

// A type outside the table of training types gives an empty name instead of an index past its end.
wxString NameOf(const Training& training)
{
    return IsTrainingType(training.type) ? TrainingTypes()[training.type].name : wxString();
}

// The identity of a training of the plan, found by address.
wxString UidOf(const Plan& plan, const Training& training)
{
    // The training must be an element of this very plan: a copy, or one from another plan, has no
    // week here and gives an empty uid.
    const Week* week = plan.WeekOf(training);
    return week ? TrainingUid(plan, *week, training) : wxString();
}
} // namespace

OccupiedDayAnswer AskAboutOccupiedDay(wxWindow* parent, const wxString& moving,
                                      const wxString& there, const wxDateTime& day)
{
    wxMessageDialog dialog(parent,
                           wxString::Format(_("%s holds %s already. Swap the two trainings, so "
                                              "that %s goes to the day %s leaves?"),
                                            DayText(day), there, there, moving),
                           _("Move training"), wxYES_NO | wxCANCEL | wxICON_QUESTION);
    dialog.SetYesNoCancelLabels(_("&Swap"), _("&Both on that day"), _("Cancel"));
    // The standard buttons carry other meanings here: Yes is Swap and No is Both. Cancel and any
    // other way of closing the dialog fall to the default, which moves nothing.
    switch (dialog.ShowModal())
    {
    case wxID_YES:
        return OccupiedDayAnswer::Swap;
    case wxID_NO:
        return OccupiedDayAnswer::Both;
    default:
        return OccupiedDayAnswer::Cancel;
    }
}

std::optional<wxDateTime> AskMoveDay(wxWindow* parent, const wxString& name,
                                     const wxDateTime& from)
{
    wxDialog dialog(parent, wxID_ANY, _("Move training"));
    // The sizer and the controls are created with new but never deleted here: the dialog owns them
    // and destroys them when it goes out of scope.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int gap = dialog.FromDIP(8);
    const wxString question = wxString::Format(_("Move %s of %s to:"), name, DayText(from));
    sizer->Add(new wxStaticText(&dialog, wxID_ANY, question), 0, wxALL, gap);
    auto* day = new wxDatePickerCtrl(&dialog, wxID_ANY, from, wxDefaultPosition, wxDefaultSize,
                                     wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    Accessibility::NameDateField(*day, question);
    sizer->Add(day, 0, wxLEFT | wxRIGHT, gap);
    sizer->Add(new wxStaticText(&dialog, wxID_ANY,
                                _("A training moves within its week or into the next one.")),
               0, wxALL, gap);
    sizer->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, gap);
    dialog.SetSizerAndFit(sizer);
    dialog.CentreOnParent();
    day->SetFocus();
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    // The time of day is dropped, so the answer is a plain day like those it is compared with.
    return day->GetValue().GetDateOnly();
}

MoveOutcome MoveTraining(RunnerPlan& runnerPlan, const wxDateTime& from, int index, const wxDateTime& to,
                      wxWindow* parent, const OccupiedDayQuestion& ask)
{
    const Plan* plan = runnerPlan.GetPlan();
    if (!plan || !from.IsValid() || !to.IsValid())
        return {};
    // The index counts every entry of the day, rest days (type 0) included. An index out of range
    // or one that hits a rest day ends in an empty outcome.
    const std::vector<const Training*> onDay = plan->GetTrainingsOn(from);
    if (index < 0 || index >= static_cast<int>(onDay.size()) || onDay[index]->type == 0)
        return {};
    const Training& moving = *onDay[index];
    // Both strings are taken now because the training they come from belongs to the plan that the
    // move replaces; they are still needed afterwards to find it and to report it.
    const wxString uid = UidOf(*plan, moving);
    const wxString name = NameOf(moving);
    if (to.IsSameDate(from))
        return {};
    // Where it may go is judged on the plan as its text lays it out.
    Plan laidOut(plan->distance, plan->level, plan->raceDate, plan->weekDayOrder);
    laidOut.Generate(plan->unit);
    if (const std::optional<MoveRefusal> refusal = RefusalOfMove(laidOut, uid, to))
        return {*refusal == MoveRefusal::Race
                    ? _("The race stands on its day; the trainings before it keep their distance "
                        "to it.")
                    : wxString::Format(_("%s can move within its week or into the next one, "
                                         "and not onto race day or past it."),
                                       name)};
    // The move names each training by uid with its new day: one entry for a plain move, two for a
    // swap.
    PlanMove move;
    move.trainings[uid] = to;
    const Training* swapped = nullptr;
    // Only the first real training on the target day is asked about. Rest days are passed over, so
    // a day that holds nothing else is taken without a question.
    for (const Training* there : plan->GetTrainingsOn(to))
        if (there->type != 0)
        {
            const OccupiedDayAnswer answer = ask(parent, name, NameOf(*there), to);
            if (answer == OccupiedDayAnswer::Cancel)
                return {};
            if (answer == OccupiedDayAnswer::Swap)
            {
                const wxString otherUid = UidOf(*plan, *there);
                // The other may not reach the day the moved one leaves: then both stay.
                if (RefusalOfMove(laidOut, otherUid, from))
                    return {wxString::Format(_("%s cannot go to %s: it can move within its week "
                                               "or into the next one."),
                                             NameOf(*there), DayText(from))};
                move.trainings[otherUid] = from;
                swapped = there;
            }
            break;
        }
    // Judged on the plan before the move, which the move replaces.
    const wxString concern = MoveConcern(*plan, moving, to, swapped);
    runnerPlan.Move(move);
    MoveOutcome outcome;
    // The position is looked up in the new plan, since the day's order there decides it. With one
    // training already on the day, the moved one may come out as 0 or 1.
    const std::vector<const Training*> there = runnerPlan.GetPlan()->GetTrainingsOn(to);
    for (size_t at = 0; at < there.size(); ++at)
        if (UidOf(*runnerPlan.GetPlan(), *there[at]) == uid)
            outcome.indexThere = static_cast<int>(at);
    // What speaks against the move is said with it; Ctrl+Z takes it back.
    outcome.said = wxString::Format(_("Moved: %s to %s."), name, DayText(to)) + " " +
                   (concern.empty() ? wxString() : concern + " ") + _("Ctrl+Z undoes the move.");
    return outcome;
}
