/*
 * Offers the first of the plan's current proposals in a bar and carries out the runner's answer.
 * Changes in the runner's data lead to Reload, which fetches the proposals again, shows or hides
 * the bar and has the parent lay itself out. Apply passes the proposal to the plan and NotNow
 * declines it in the log; both then go through Answered, which looks after the keyboard focus.
 * ShowChange asks the same question in a dialog and ends in one of those two.
 */
#include "views/ProposalBar.h"

#include "model/IsoDate.h"
#include "views/Accessibility.h"
#include "views/AccessibleTable.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
wxString Headline(const PlanProposal& proposal)
{
    return wxString::Format(_("Your plan can adapt: %s"), proposal.summary);
}
} // namespace

ProposalBar::ProposalBar(wxWindow* parent, RunnerData& runnerData, RunnerPlan& plannedBy, RunnerLog& log)
    : wxPanel(parent, wxID_ANY), data(runnerData), runnerPlan(plannedBy), runnerLog(log)
{
    text = new wxStaticText(this, wxID_ANY, wxString());
    show = new wxButton(this, wxID_ANY, _("Sho&w..."));
    apply = new wxButton(this, wxID_ANY, _("&Apply"));
    notNow = new wxButton(this, wxID_ANY, _("&Not now"));
    show->SetToolTip(_("The trainings before and after the change, side by side"));
    apply->SetToolTip(_("Change the plan's coming weeks; Edit > Plan changes takes it back"));
    notNow->SetToolTip(_("Keep the plan as it is; this is not proposed again"));
    show->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowChange(); });
    apply->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Apply(); });
    notNow->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { NotNow(); });
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    for (wxButton* button : {show, apply, notNow})
        buttons->Add(button, 0, wxRIGHT, FromDIP(4));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(text, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, FromDIP(4));
    sizer->Add(buttons, 0, wxALL, FromDIP(4));
    SetSizer(sizer);
    // A wider or narrower pane wraps the text again: cut at the pane's edge, the question
    // would go unread.
    Bind(wxEVT_SIZE,
         [this](wxSizeEvent& event)
         {
             event.Skip();
             // Wrapping can change the bar's height and so bring another size event; comparing
             // widths lets that one pass without wrapping again. The parent's layout waits until
             // this event has been handled.
             if (proposal && event.GetSize().x != wrappedAt)
             {
                 WrapText(event.GetSize().x);
                 CallAfter([this] { GetParent()->Layout(); });
             }
         });
    subscription = data.Subscribe(RunnerData::LogChanged | RunnerData::PlanChanged |
                                      RunnerData::SettingsChanged | RunnerData::PacesChanged,
                                  [this](unsigned) { Reload(); });
    Reload();
}

// Only the front proposal is kept; the rest are merely counted. The proposal member is replaced
// here, so code that can lead to a reload must hold its own copy.
void ProposalBar::Reload()
{
    const std::vector<PlanProposal> proposals = runnerPlan.Proposals();
    const bool had = proposal.has_value();
    if (proposals.empty())
        proposal.reset();
    else
        proposal = proposals.front();
    Show(proposal.has_value());
    if (proposal)
    {
        const wxString headline = Headline(*proposal);
        // With three proposals the headline is followed by "(2 more after this one)".
        shownText = proposals.size() > 1
                        ? headline + " " +
                              wxString::Format(wxPLURAL("(%d more after this one)",
                                                        "(%d more after this one)",
                                                        static_cast<int>(proposals.size()) - 1),
                                               static_cast<int>(proposals.size()) - 1)
                        : headline;
        // Measured on the parent, since a bar that was hidden until now may not have been given
        // its width yet.
        WrapText(GetParent()->GetClientSize().x);
        // Advice that changes nothing has no Apply, and its second button reads OK, though it
        // still runs NotNow and so declines the proposal to have it put away.
        const bool change = proposal->ChangesSomething();
        apply->Show(change);
        notNow->SetLabel(change ? _("&Not now") : _("&OK"));
        Accessibility::SetDescription(*show, proposal->explanation);
        // Reloads come with many kinds of change, so the event is compared to keep the same
        // proposal from being announced each time.
        if (said != proposal->event && report)
            report(headline);
        said = proposal->event;
    }
    // Skipped only when the bar was hidden before and stays hidden. A proposal that follows
    // another still needs the layout, because its text may wrap to a different height.
    if (had != proposal.has_value() || proposal)
    {
        // The pane keeps room for the bar, or gives it back.
        GetParent()->Layout();
        Layout();
    }
}

void ProposalBar::WrapText(int width)
{
    // The width of the pane, whatever the length of the text.
    wrappedAt = width;
    // Wrap writes its line breaks into the label, so the unbroken text is set again first;
    // otherwise the breaks of an earlier width would stay. Below 200 units the text is no longer
    // narrowed.
    text->SetLabel(shownText);
    text->Wrap(std::max(FromDIP(200), width - FromDIP(8)));
}

int ProposalBar::ReservedHeight() const
{
    // Two lines of text, the buttons, the gap above the text and the gaps above and below the
    // buttons. At normal scale, with 16 pixel characters and 30 pixel buttons, that is 32 + 30 + 4
    // + 8 = 74.
    return 2 * text->GetCharHeight() + show->GetBestSize().y + FromDIP(4) + 2 * FromDIP(4);
}

void ProposalBar::ShowChange()
{
    if (!proposal || !runnerPlan.GetPlan())
        return;
    // Events go on being handled while the dialog is open, so a reload may replace or clear the
    // proposal meanwhile. The dialog works on a copy, and the answer counts only if the bar still
    // holds the same event.
    const PlanProposal shown = *proposal;
    const std::optional<bool> answer =
        askAboutChange(this, shown, CompareProposal(*runnerPlan.GetPlan(), shown, wxDateTime::Today()));
    if (!answer || !proposal || proposal->event != shown.event)
        return;
    if (*answer)
        Apply();
    else
        NotNow();
}

void ProposalBar::Apply()
{
    if (!proposal || !proposal->ChangesSomething())
        return;
    // The messages below describe this copy, since the member may hold the next proposal, or none,
    // once the plan has changed.
    const PlanProposal applied = *proposal;
    const ProposalAnswer answer = runnerPlan.ApplyProposal(applied);
    // Returns before Answered, so the bar keeps the proposal and the runner can try again.
    if (answer == ProposalAnswer::Failed)
    {
        if (report)
            report(_("The plan could not be changed: the training log cannot be written."));
        return;
    }
    Answered();
    if (answer == ProposalAnswer::KeptBefore)
    {
        if (report)
            report(_("This change was applied already, by another Strivora using the same "
                     "training log; the plan holds it once."));
        return;
    }
    if (!report)
        return;
    // Pulse and pace proposals are sorted out first, because the last message reads
    // changes.front() and needs at least one changed week. When several weeks change, only the
    // first is named.
    if (applied.pulse)
        report(wxString::Format(_("Your threshold pulse is now %d."), *applied.pulse));
    else if (applied.paces)
        report(_("Your training paces follow your race."));
    else
        report(wxString::Format(_("Plan changed: week %d runs as week %d. Edit > Plan changes "
                                  "takes it back."),
                                applied.changes.front().week, applied.changes.front().asWeek));
}

void ProposalBar::NotNow()
{
    if (!proposal)
        return;
    // As in Apply, a failed write leaves the proposal standing and the focus where it was.
    if (!runnerLog.DeclineProposal(*proposal))
    {
        if (report)
            report(_("The answer could not be kept: the training log cannot be written."));
        return;
    }
    Answered();
    if (report)
        report(_("The plan stays as it is; this is not proposed again."));
}

void ProposalBar::Answered()
{
    // The answer came from the bar's buttons or its window: a button that hides takes the
    // focus with it, and the keyboard would start from nowhere. The next proposal keeps it.
    if (IsShown())
    {
        // Focus moves to Show when it is nowhere, outside the bar, or on a button that is now
        // hidden, as Apply is when advice comes next. Show is the button that Reload never hides
        // or renames.
        wxWindow* focused = FindFocus();
        if (!focused || !IsDescendant(focused) || !focused->IsShownOnScreen())
            show->SetFocus();
    }
    else if (onAnswered)
        onAnswered();
}

// Returns true for Apply, false for Not now or OK, and no value when the dialog is merely closed,
// which leaves the proposal unanswered. Without days to compare it shows the explanation alone.
std::optional<bool> AskAboutChange(wxWindow* parent, const PlanProposal& proposal,
                                   const std::vector<ComparedDay>& days)
{
    // Over the window's middle: centred on the bar, the dialog stood at the screen's edge.
    parent = wxGetTopLevelParent(parent);
    wxDialog dialog(parent, wxID_ANY, _("Your plan can adapt"), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    const int gap = dialog.FromDIP(8);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* explanation = new wxStaticText(&dialog, wxID_ANY, proposal.explanation);
    explanation->Wrap(dialog.FromDIP(560));
    sizer->Add(explanation, 0, wxALL, gap);
    // Declared outside the block so that it lives while the dialog is open. Being declared after
    // the dialog, it is destroyed before the grid it was made for.
    std::unique_ptr<AccessibleTable> accessible;
    if (!days.empty())
    {
        auto* grid = new wxGrid(&dialog, wxID_ANY);
        grid->CreateGrid(static_cast<int>(days.size()), 3);
        grid->SetRowLabelSize(0);
        grid->EnableEditing(false);
        grid->SetColLabelValue(0, _("Day"));
        grid->SetColLabelValue(1, _("Planned now"));
        grid->SetColLabelValue(2, _("After the change"));
        for (size_t row = 0; row < days.size(); ++row)
        {
            const int r = static_cast<int>(row);
            grid->SetCellValue(r, 0, wxDateTime::GetWeekDayName(days[row].day.GetWeekDay(),
                                                                wxDateTime::Name_Abbr) +
                                         " " + IsoDate(days[row].day));
            grid->SetCellValue(r, 1, days[row].now);
            grid->SetCellValue(r, 2, days[row].after);
        }
        grid->AutoSize();
        // A way back names several weeks: two of them in view, the rest scrolled to, so the
        // buttons stay on a small screen.
        const wxSize whole = grid->GetBestSize();
        // At most 14 rows are in view: 21 days show 14 and scroll to the other 7, while 7 days
        // show them all.
        const int shownRows = std::min(static_cast<int>(days.size()), 14);
        const int height = grid->GetColLabelSize() + shownRows * grid->GetDefaultRowSize() + 2;
        // The scrollbar's width is added so that it does not cover part of the last column.
        if (height < whole.y)
            grid->SetInitialSize(
                wxSize(whole.x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, grid), height));
        accessible = std::make_unique<AccessibleTable>(*grid, _("The week before and after"),
                                                       std::vector<int>{0});
        sizer->Add(grid, 1, wxLEFT | wxRIGHT, gap);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    if (proposal.ChangesSomething())
        buttons->Add(new wxButton(&dialog, wxID_YES, _("&Apply")), 0, wxRIGHT, gap);
    buttons->Add(new wxButton(&dialog, wxID_NO, proposal.ChangesSomething() ? _("&Not now") : _("&OK")),
                 0, wxRIGHT, gap);
    buttons->Add(new wxButton(&dialog, wxID_CANCEL, _("Close")));
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, gap);
    dialog.SetSizerAndFit(sizer);
    // A wxDialog closes by itself for OK and Cancel but not for Yes and No, so each button ends
    // the dialog here with its own id as the result.
    dialog.Bind(wxEVT_BUTTON, [&dialog](wxCommandEvent& event) { dialog.EndModal(event.GetId()); });
    dialog.CentreOnParent();
    const int answer = dialog.ShowModal();
    if (answer == wxID_YES)
        return true;
    if (answer == wxID_NO)
        return false;
    return std::nullopt;
}
