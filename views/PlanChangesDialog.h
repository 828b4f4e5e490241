#pragma once

#include "user/RunnerLog.h"

#include <wx/dialog.h>

#include <functional>
#include <vector>

class wxButton;
class wxListBox;
class wxStaticText;

/// Edit > Plan changes: the changes applied to the runner's plans, when and why, the latest
/// last; Undo change takes the selected one back and the plan follows.
class PlanChangesDialog : public wxDialog
{
public:
    PlanChangesDialog(wxWindow* parent, RunnerLog& log);

    wxListBox& GetList() { return *list; }
    /// Takes back the change selected in the list, and says so.
    void UndoSelected();

    /// Says what Undo change did, in the window's status bar and to a screen reader.
    std::function<void(const wxString& text)> report;

private:
    void Reload();

    RunnerLog& runnerLog;
    std::vector<PlanAdjustment> changes;
    wxListBox* list;
    wxStaticText* reason;
    wxButton* undo;
};

/// "2027-01-03: week 7 runs as week 5".
wxString PlanChangeText(const PlanAdjustment& change);
