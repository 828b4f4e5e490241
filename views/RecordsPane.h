#pragma once

#include "user/RunnerData.h"
#include "user/RunnerLog.h"
#include "views/AccessibleTable.h"

#include <wx/panel.h>

#include <functional>
#include <memory>

class wxChoice;
class wxGrid;

/// The runner's fastest 400 m, kilometre, mile, 5 km, 10 km, half marathon and marathon
/// within any run: of all time and of a chosen year, each with its pace and day. Enter or a
/// double click opens the run of the record under the cursor.
class RecordsPane : public wxPanel
{
public:
    RecordsPane(wxWindow* parent, RunnerData& data, const RunnerLog& log);

    std::function<void(long long id)> onOpenRun;
    wxGrid& GetGrid() { return *grid; }
    void ShowYear(int year);

private:
    void Reload();
    void OpenAt(int row, int column);

    RunnerData& data;
    const RunnerLog& log;
    RunnerData::Subscription subscription;
    wxChoice* yearChoice;
    wxGrid* grid;
    std::unique_ptr<AccessibleTable> accessible;
    int year;
    /// By row, the runs of the all-time and of the year's record; 0 for none.
    std::vector<std::pair<long long, long long>> runs;
};
