#pragma once

#include "user/RunnerPlan.h"
#include "views/SeenPane.h"
#include "user/RunnerLog.h"
#include "views/AccessibleTable.h"

#include <wx/panel.h>

#include <functional>
#include <memory>

class wxButton;
class wxChoice;
class wxGrid;
class wxStaticText;
namespace Accessibility
{
class Notice;
}

/// The runner's fastest 400 m, kilometre, mile, 5 km, 10 km, half marathon and marathon
/// within any run: of all time and of a chosen year, each with the run it came from (its
/// day, training and length). Enter or a double click opens the run of the record under the
/// cursor; Delete, or "Leave out of records", leaves that run out of the records (a watch's
/// glitch), and "Count it again" takes that back.
class RecordsPane : public wxPanel, public SeenPane
{
public:
    RecordsPane(wxWindow* parent, RunnerData& data, RunnerPlan& plan, RunnerLog& log);
    ~RecordsPane() override;

    std::function<void(long long id)> onOpenRun;
    wxGrid& GetGrid() { return *grid; }
    void ShowYear(int year);
    /// Leaves the run of the record under the cursor out of the records, as the button does;
    /// false when the cell holds no record.
    bool LeaveOutAtCursor();
    /// Counts the run left out last again, as "Count it again" does.
    bool CountAgain();
    /// What the pane says of the run left out last; empty before one is.
    wxString GetLeftOutText() const;

protected:
    /// Reads what changed while the pane was hidden.
    void CatchUp() override;

private:
    void Reload();
    /// A change came while the pane was hidden.
    bool stale = false;
    void OpenAt(int row, int column);
    /// The run of the record in the cell: the year's for its columns, else the all-time one.
    long long RunAt(int row, int column) const;

    RunnerData& data;
    RunnerPlan& runnerPlan;
    RunnerLog& log;
    RunnerData::Subscription subscription;
    wxChoice* yearChoice;
    wxGrid* grid;
    wxButton* leaveOut;
    wxButton* countAgain;
    wxStaticText* leftOutText;
    std::unique_ptr<AccessibleTable> accessible;
    std::unique_ptr<Accessibility::Notice> notice;
    int year;
    /// By row, the runs of the all-time and of the year's record; 0 for none.
    std::vector<std::pair<long long, long long>> runs;
    /// The run left out last from this pane.
    long long leftOutRun = 0;
};
