#pragma once

#include "traininglog/RunList.h"

#include <wx/grid.h>

#include <functional>
#include <vector>

/// The runs list's cells, answered from the rows as they are drawn: the grid keeps no text
/// of its own, so a list of ten years costs what is on screen. An empty list reads as one
/// row saying how runs come into it.
class RunsTable : public wxGridTableBase
{
public:
    /// `rows` in the order shown, owned by the pane; `unit` says the runner's unit now.
    RunsTable(const std::vector<RunRow>& rows, std::function<Unit()> unit);

    /// Tells the grid that the rows were replaced: `before` is the row count it had.
    void Replaced(int before);
    /// Tells the grid of one row inserted at, or removed from, `row`.
    void Inserted(int row);
    void Removed(int row);
    bool IsEmpty() const { return rows.empty(); }

    int GetNumberRows() override;
    int GetNumberCols() override { return RunColumnCount; }
    wxString GetValue(int row, int column) override;
    void SetValue(int, int, const wxString&) override {}
    bool IsEmptyCell(int row, int column) override;
    wxString GetColLabelValue(int column) override;

private:
    /// A table message with its two numbers (the row and count, or the count appended).
    void Tell(int message, int first, int second = 0);

    const std::vector<RunRow>& rows;
    std::function<Unit()> unit;
};

/// The sentence an empty runs list reads.
wxString NoRunsYetText();
