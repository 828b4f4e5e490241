#pragma once

#include "traininglog/PlanAdaptation.h"
#include "user/RunnerPlan.h"
#include "user/RunnerLog.h"

#include <wx/panel.h>

#include <functional>
#include <optional>

class wxButton;
class wxStaticText;

/// The change side by side, the explanation above it: Apply, Not now or Close.
std::optional<bool> AskAboutChange(wxWindow* parent, const PlanProposal& proposal,
                                   const std::vector<ComparedDay>& days);

/// What the log proposes of the plan, under the day's training: "Your plan can adapt: you
/// missed most of week 6: repeat it?" with Show, Apply and Not now (advice has Show and OK).
/// Hidden while there is nothing to propose. A new proposal is said in the status bar once.
class ProposalBar : public wxPanel
{
public:
    ProposalBar(wxWindow* parent, RunnerData& data, RunnerPlan& plan, RunnerLog& log);

    /// The proposal shown; none while hidden.
    const std::optional<PlanProposal>& GetProposal() const { return proposal; }
    /// The height a layout keeps for the bar while it is hidden: two lines and the buttons.
    int ReservedHeight() const;
    /// The buttons' commands.
    void ShowChange();
    void Apply();
    void NotNow();

    /// Told after the runner answered, the bar about to hide: the focus goes on from there.
    std::function<void()> onAnswered;
    /// Says something in the status bar and to a screen reader.
    std::function<void(const wxString& text)> report;
    /// Shows the change and asks whether to apply it (true) or decline it (false); none to
    /// close. A dialog by default, replaced by tests.
    std::function<std::optional<bool>(wxWindow* parent, const PlanProposal& proposal,
                                      const std::vector<ComparedDay>& days)>
        askAboutChange = AskAboutChange;

private:
    void Reload();
    void WrapText(int width);
    /// Hands the focus on when it was in the bar.
    void Answered();

    RunnerData& data;
    RunnerPlan& runnerPlan;
    RunnerLog& runnerLog;
    RunnerData::Subscription subscription;
    std::optional<PlanProposal> proposal;
    /// The event last said in the status bar.
    wxString said;
    /// The whole text, and the width it was last wrapped at.
    wxString shownText;
    int wrappedAt = -1;
    wxStaticText* text;
    wxButton* show;
    wxButton* apply;
    wxButton* notNow;
};

