#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

class wxGrid;
class wxFocusEvent;
class wxGridEvent;
class wxKeyEvent;
typedef struct _AtkObject AtkObject;

/// Makes a grid readable by a screen reader: a table of cells, each read with its text, its
/// column's header and what identifies its row (the row label and the texts of the key
/// columns, a date and a training name for example); the grid's cursor is the table's active
/// cell. The grid draws its cells itself, so without this the reader finds an empty panel.
/// It also makes the grid usable by keyboard alone: Tab and Shift+Tab leave it, and its
/// cursor is seen as soon as it has the focus.
///
/// The table keeps a copy of the texts of the rows a reader asked for, taken when it asks
/// after a change: a long table costs what is read, not every cell. Once this object is gone
/// it never reaches into the grid again: a reader asking while the grid is being destroyed
/// finds the last texts it read, not freed memory.
class AccessibleTable
{
public:
    AccessibleTable(wxGrid& grid, const wxString& name, std::vector<int> keyColumns = {});
    ~AccessibleTable();
    AccessibleTable(const AccessibleTable&) = delete;
    AccessibleTable& operator=(const AccessibleTable&) = delete;

    /// Says that the grid's texts changed; the owner calls it after every fill. They are
    /// taken when a reader next asks.
    void Refresh();

    /// Read after a cell's own text, for what the grid shows by other means than text (a
    /// status mark drawn beside a date); empty for none.
    std::function<wxString(int row, int column)> cellAddition;

private:
    /// The rows and columns shown and the column headers, no cell's text.
    void TakeShape();
    /// The texts of one shown row's cells and its identification.
    void TakeRow(int row);
    void OnSelectCell(wxGridEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnFocusLost(wxFocusEvent& event);
    void ShowFocus(bool focused);
    void OnKeyDown(wxKeyEvent& event);

    wxGrid& grid;
    std::vector<int> keyColumns;
    AtkObject* table;
};
