#include "views/AccessibleTable.h"

#include "views/OwnAccessible.h"

#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// GLib's type macros cast the C way.
#pragma GCC diagnostic ignored "-Wold-style-cast"

namespace
{
struct TableContents
{
    int rows = 0;
    int columns = 0;
    // The texts of the rows a reader asked for, UTF-8, by cell index (row by row) and by
    // row: a reader asks for the rows it reads, so a table of ten years costs what is read.
    std::unordered_map<int, std::string> texts;
    std::unordered_map<int, std::string> descriptions; // the column header and the row's
                                                        // identification
    std::unordered_map<int, std::string> rowHeaders;
    std::vector<std::string> columnHeaders;
    std::vector<AtkObject*> cells; // made when first asked for, one reference each
    // The grid row of each table row and the grid column of each table column, in the order
    // shown: hidden rows are left out, moved columns read where they are seen.
    std::vector<int> gridRows;
    std::vector<int> gridColumns;
    int cursor = -1;
    // The shape is taken when a reader first asks after a change, not at every fill: with
    // no screen reader running nobody asks, and a fill costs nothing more.
    bool stale = true;
    std::function<void()> takeShape; // both empty once the grid's owner is gone
    std::function<void(int row)> takeRow;

    int IndexOfGridCell(int gridRow, int gridColumn) const
    {
        const auto row = std::find(gridRows.begin(), gridRows.end(), gridRow);
        const auto column = std::find(gridColumns.begin(), gridColumns.end(), gridColumn);
        if (row == gridRows.end() || column == gridColumns.end())
            return -1;
        return static_cast<int>(row - gridRows.begin()) * columns +
               static_cast<int>(column - gridColumns.begin());
    }
};
} // namespace

extern "C"
{

    // The table: the grid window's own accessible object, so it has the window's place in the
    // tree, its focus and its extents; its children are the cells.
    typedef struct
    {
        GtkWidgetAccessible parent;
        TableContents* contents;
    } StrivoraTable;

    typedef struct
    {
        GtkWidgetAccessibleClass parent;
    } StrivoraTableClass;

    // A cell: a plain accessible object whose texts live in its table. It holds no reference to
    // the table (the table holds the cells); a cell that outlives its table reads as defunct.
    typedef struct
    {
        AtkObject parent;
        StrivoraTable* table;
        int index;
    } StrivoraCell;

    typedef struct
    {
        AtkObjectClass parent;
    } StrivoraCellClass;

    static void strivora_table_interface_init(AtkTableIface* iface);

    G_DEFINE_TYPE(StrivoraCell, strivora_cell, ATK_TYPE_OBJECT)
    G_DEFINE_TYPE_WITH_CODE(StrivoraTable, strivora_table, GTK_TYPE_WIDGET_ACCESSIBLE,
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE, strivora_table_interface_init))
}

namespace
{
StrivoraCell* AsCell(AtkObject* object)
{
    return G_TYPE_CHECK_INSTANCE_TYPE(object, strivora_cell_get_type())
               ? reinterpret_cast<StrivoraCell*>(object)
               : nullptr;
}

StrivoraTable* AsTable(gpointer object)
{
    return G_TYPE_CHECK_INSTANCE_TYPE(object, strivora_table_get_type())
               ? reinterpret_cast<StrivoraTable*>(object)
               : nullptr;
}

// The contents as the grid shows them now, taken again if the grid changed since.
TableContents& Current(StrivoraTable* table)
{
    TableContents& contents = *table->contents;
    if (contents.stale && contents.takeShape)
    {
        contents.stale = false;
        contents.takeShape();
    }
    return contents;
}

// The texts of the row a reader asks for, taken once after each change.
void TakeRow(TableContents& contents, int row)
{
    if (row >= 0 && row < contents.rows && contents.takeRow && !contents.rowHeaders.count(row))
        contents.takeRow(row);
}

const gchar* Found(const std::unordered_map<int, std::string>& texts, int key)
{
    const auto found = texts.find(key);
    return found == texts.end() ? "" : found->second.c_str();
}

TableContents& ContentsOf(AtkTable* table)
{
    return Current(AsTable(table));
}

bool ValidCell(const TableContents& contents, int row, int column)
{
    return row >= 0 && row < contents.rows && column >= 0 && column < contents.columns;
}

AtkObject* CellAt(StrivoraTable* table, int index)
{
    TableContents& contents = *table->contents;
    if (index < 0 || index >= static_cast<int>(contents.cells.size()))
        return nullptr;
    AtkObject*& cell = contents.cells[static_cast<size_t>(index)];
    if (!cell)
    {
        auto* made =
            reinterpret_cast<StrivoraCell*>(g_object_new(strivora_cell_get_type(), nullptr));
        made->table = table;
        made->index = index;
        cell = ATK_OBJECT(made);
        cell->role = ATK_ROLE_TABLE_CELL;
    }
    return cell;
}

void DropCells(TableContents& contents)
{
    for (AtkObject* cell : contents.cells)
    {
        if (!cell)
            continue;
        AsCell(cell)->table = nullptr;
        g_object_unref(cell);
    }
    contents.cells.clear();
}

bool TableHasFocus(StrivoraTable* table)
{
    GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(table));
    return widget && gtk_widget_has_focus(widget);
}
} // namespace

extern "C"
{

    // Cells

    static const gchar* strivora_cell_get_name(AtkObject* object)
    {
        StrivoraCell* cell = AsCell(object);
        if (cell->table)
            Current(cell->table);
        // Taking the shape again may have dropped this cell.
        if (!cell->table)
            return "";
        TableContents& contents = *cell->table->contents;
        if (contents.columns > 0)
            TakeRow(contents, cell->index / contents.columns);
        return Found(contents.texts, cell->index);
    }

    static const gchar* strivora_cell_get_description(AtkObject* object)
    {
        StrivoraCell* cell = AsCell(object);
        if (cell->table)
            Current(cell->table);
        if (!cell->table)
            return "";
        TableContents& contents = *cell->table->contents;
        if (contents.columns > 0)
            TakeRow(contents, cell->index / contents.columns);
        return Found(contents.descriptions, cell->index);
    }

    static AtkObject* strivora_cell_get_parent(AtkObject* object)
    {
        StrivoraCell* cell = AsCell(object);
        return cell->table ? ATK_OBJECT(cell->table) : nullptr;
    }

    static gint strivora_cell_get_index_in_parent(AtkObject* object)
    {
        StrivoraCell* cell = AsCell(object);
        return cell->table ? cell->index : -1;
    }

    static AtkStateSet* strivora_cell_ref_state_set(AtkObject* object)
    {
        AtkStateSet* states = atk_state_set_new();
        StrivoraCell* cell = AsCell(object);
        if (cell->table)
            Current(cell->table);
        if (!cell->table)
        {
            atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
            return states;
        }
        for (AtkStateType state : {ATK_STATE_VISIBLE, ATK_STATE_SHOWING, ATK_STATE_ENABLED,
                                   ATK_STATE_SENSITIVE, ATK_STATE_FOCUSABLE, ATK_STATE_SELECTABLE,
                                   ATK_STATE_TRANSIENT, ATK_STATE_SINGLE_LINE})
            atk_state_set_add_state(states, state);
        if (cell->table->contents->cursor == cell->index)
        {
            atk_state_set_add_state(states, ATK_STATE_SELECTED);
            if (TableHasFocus(cell->table))
                atk_state_set_add_state(states, ATK_STATE_FOCUSED);
        }
        return states;
    }

    static void strivora_cell_class_init(StrivoraCellClass* klass)
    {
        AtkObjectClass* object = ATK_OBJECT_CLASS(klass);
        object->get_name = strivora_cell_get_name;
        object->get_description = strivora_cell_get_description;
        object->get_parent = strivora_cell_get_parent;
        object->get_index_in_parent = strivora_cell_get_index_in_parent;
        object->ref_state_set = strivora_cell_ref_state_set;
    }

    static void strivora_cell_init(StrivoraCell* cell)
    {
        cell->table = nullptr;
        cell->index = -1;
    }

    // The table

    static gint strivora_table_get_n_children(AtkObject* object)
    {
        return static_cast<gint>(Current(AsTable(object)).cells.size());
    }

    static AtkObject* strivora_table_ref_child(AtkObject* object, gint index)
    {
        TableContents& contents = Current(AsTable(object));
        AtkObject* cell = CellAt(AsTable(object), index);
        // A reader holding a cell reads it even once the grid is gone.
        if (cell && contents.columns > 0)
            TakeRow(contents, index / contents.columns);
        return cell ? ATK_OBJECT(g_object_ref(cell)) : nullptr;
    }

    static AtkStateSet* strivora_table_ref_state_set(AtkObject* object)
    {
        AtkStateSet* states = ATK_OBJECT_CLASS(strivora_table_parent_class)->ref_state_set(object);
        // The cells say which of them has the focus.
        atk_state_set_add_state(states, ATK_STATE_MANAGES_DESCENDANTS);
        return states;
    }

    static void strivora_table_initialize(AtkObject* object, gpointer data)
    {
        ATK_OBJECT_CLASS(strivora_table_parent_class)->initialize(object, data);
        object->role = ATK_ROLE_TABLE;
    }

    static void strivora_table_finalize(GObject* object)
    {
        StrivoraTable* table = AsTable(object);
        DropCells(*table->contents);
        delete table->contents;
        G_OBJECT_CLASS(strivora_table_parent_class)->finalize(object);
    }

    static void strivora_table_class_init(StrivoraTableClass* klass)
    {
        AtkObjectClass* object = ATK_OBJECT_CLASS(klass);
        object->get_n_children = strivora_table_get_n_children;
        object->ref_child = strivora_table_ref_child;
        object->ref_state_set = strivora_table_ref_state_set;
        object->initialize = strivora_table_initialize;
        G_OBJECT_CLASS(klass)->finalize = strivora_table_finalize;
    }

    static void strivora_table_init(StrivoraTable* table)
    {
        table->contents = new TableContents;
    }

    static AtkObject* strivora_table_ref_at(AtkTable* table, gint row, gint column)
    {
        const TableContents& contents = ContentsOf(table);
        if (!ValidCell(contents, row, column))
            return nullptr;
        return strivora_table_ref_child(ATK_OBJECT(table), row * contents.columns + column);
    }

    static gint strivora_table_get_index_at(AtkTable* table, gint row, gint column)
    {
        const TableContents& contents = ContentsOf(table);
        return ValidCell(contents, row, column) ? row * contents.columns + column : -1;
    }

    static gint strivora_table_get_column_at_index(AtkTable* table, gint index)
    {
        const TableContents& contents = ContentsOf(table);
        return contents.columns > 0 && index >= 0 ? index % contents.columns : -1;
    }

    static gint strivora_table_get_row_at_index(AtkTable* table, gint index)
    {
        const TableContents& contents = ContentsOf(table);
        return contents.columns > 0 && index >= 0 ? index / contents.columns : -1;
    }

    static gint strivora_table_get_n_columns(AtkTable* table)
    {
        return ContentsOf(table).columns;
    }

    static gint strivora_table_get_n_rows(AtkTable* table)
    {
        return ContentsOf(table).rows;
    }

    static const gchar* strivora_table_get_column_description(AtkTable* table, gint column)
    {
        const TableContents& contents = ContentsOf(table);
        return column >= 0 && column < contents.columns
                   ? contents.columnHeaders[static_cast<size_t>(column)].c_str()
                   : nullptr;
    }

    static const gchar* strivora_table_get_row_description(AtkTable* table, gint row)
    {
        TableContents& contents = ContentsOf(table);
        if (row < 0 || row >= contents.rows)
            return nullptr;
        TakeRow(contents, row);
        return Found(contents.rowHeaders, row);
    }

    static void strivora_table_interface_init(AtkTableIface* iface)
    {
        iface->ref_at = strivora_table_ref_at;
        iface->get_index_at = strivora_table_get_index_at;
        iface->get_column_at_index = strivora_table_get_column_at_index;
        iface->get_row_at_index = strivora_table_get_row_at_index;
        iface->get_n_columns = strivora_table_get_n_columns;
        iface->get_n_rows = strivora_table_get_n_rows;
        iface->get_column_description = strivora_table_get_column_description;
        iface->get_row_description = strivora_table_get_row_description;
    }
}

namespace
{
std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

wxString JoinNonEmpty(const std::vector<wxString>& parts)
{
    wxString joined;
    for (const wxString& part : parts)
    {
        const wxString trimmed = wxString(part).Trim().Trim(false);
        if (trimmed.empty())
            continue;
        if (!joined.empty())
            joined += ", ";
        joined += trimmed;
    }
    return joined;
}
} // namespace

AccessibleTable::AccessibleTable(wxGrid& shown, const wxString& name, std::vector<int> keys)
    : grid(shown), keyColumns(std::move(keys)), table(nullptr)
{
    GtkWidget* widget = grid.GetGridWindow()->GetHandle();
    table = ATK_OBJECT(g_object_new(strivora_table_get_type(), "widget", widget, nullptr));
    atk_object_initialize(table, widget);
    atk_object_set_name(table, name.utf8_str());
    AnswerWith(widget, table);
    AsTable(table)->contents->takeShape = [this] { TakeShape(); };
    AsTable(table)->contents->takeRow = [this](int row) { TakeRow(row); };
    // Tab and Shift+Tab go on to the next or previous control at once, not cell by cell
    // across the row first: the arrow keys move in the table.
    grid.SetTabBehaviour(wxGrid::Tab_Leave);
    grid.GetGridWindow()->Bind(wxEVT_KEY_DOWN, &AccessibleTable::OnKeyDown, this);
    // Only the cells' window takes the focus, where the keys act and the cursor is drawn:
    // the native focus chain would stop at the grid's frame and its label windows too.
    for (wxWindow* part : {static_cast<wxWindow*>(&grid), grid.GetGridCornerLabelWindow(),
                           grid.GetGridRowLabelWindow(), grid.GetGridColLabelWindow()})
        part->SetCanFocus(false);
    // The cursor's frame says where the focus is: thick in the selection colour while the
    // grid has the focus, a thin grey line otherwise (read-only cells get a hairline by
    // default, too thin to find).
    ShowFocus(false);
    grid.GetGridWindow()->Bind(wxEVT_KILL_FOCUS, &AccessibleTable::OnFocusLost, this);
    grid.Bind(wxEVT_GRID_SELECT_CELL, &AccessibleTable::OnSelectCell, this);
    grid.GetGridWindow()->Bind(wxEVT_SET_FOCUS, &AccessibleTable::OnFocus, this);
    Refresh();
}

AccessibleTable::~AccessibleTable()
{
    // A reader asking later finds the texts it last read.
    AsTable(table)->contents->takeShape = nullptr;
    AsTable(table)->contents->takeRow = nullptr;
    grid.Unbind(wxEVT_GRID_SELECT_CELL, &AccessibleTable::OnSelectCell, this);
    grid.GetGridWindow()->Unbind(wxEVT_KEY_DOWN, &AccessibleTable::OnKeyDown, this);
    grid.GetGridWindow()->Unbind(wxEVT_KILL_FOCUS, &AccessibleTable::OnFocusLost, this);
    grid.GetGridWindow()->Unbind(wxEVT_SET_FOCUS, &AccessibleTable::OnFocus, this);
    g_object_unref(table);
}

void AccessibleTable::Refresh()
{
    TableContents& contents = *AsTable(table)->contents;
    const bool wasCurrent = !contents.stale;
    contents.stale = true;
    // A reader that read the table before is told; it asks again and gets the new texts.
    if (wasCurrent)
        g_signal_emit_by_name(table, "model-changed");
}

void AccessibleTable::TakeShape()
{
    TableContents& contents = *AsTable(table)->contents;
    std::vector<int> gridRows;
    for (int row = 0; row < grid.GetNumberRows(); ++row)
        if (grid.IsRowShown(row))
            gridRows.push_back(row);
    std::vector<int> gridColumns;
    for (int position = 0; position < grid.GetNumberCols(); ++position)
        if (grid.IsColShown(grid.GetColAt(position)))
            gridColumns.push_back(grid.GetColAt(position));
    const int rows = static_cast<int>(gridRows.size());
    const int columns = static_cast<int>(gridColumns.size());
    const size_t count = static_cast<size_t>(rows) * static_cast<size_t>(columns);
    const bool reshaped = rows != contents.rows || columns != contents.columns;
    if (reshaped)
        DropCells(contents);
    contents.rows = rows;
    contents.columns = columns;
    contents.gridRows = gridRows;
    contents.gridColumns = gridColumns;
    contents.texts.clear();
    contents.descriptions.clear();
    contents.rowHeaders.clear();
    contents.cells.resize(count, nullptr);
    contents.columnHeaders.assign(static_cast<size_t>(columns), std::string());
    for (int column = 0; column < columns; ++column)
        contents.columnHeaders[static_cast<size_t>(column)] =
            Utf8(wxString(grid.GetColLabelValue(gridColumns[static_cast<size_t>(column)])).Trim());
    contents.cursor = contents.IndexOfGridCell(grid.GetGridCursorRow(), grid.GetGridCursorCol());
}

void AccessibleTable::TakeRow(int row)
{
    TableContents& contents = *AsTable(table)->contents;
    const int gridRow = contents.gridRows[static_cast<size_t>(row)];
    std::vector<wxString> identification;
    if (grid.GetRowLabelSize() > 0)
        identification.push_back(grid.GetRowLabelValue(gridRow));
    for (int key : keyColumns)
        if (key < grid.GetNumberCols())
            identification.push_back(grid.GetCellValue(gridRow, key));
    const wxString rowHeader = JoinNonEmpty(identification);
    contents.rowHeaders[row] = Utf8(rowHeader);
    for (int column = 0; column < contents.columns; ++column)
    {
        const int index = row * contents.columns + column;
        const int gridColumn = contents.gridColumns[static_cast<size_t>(column)];
        // A multi-line cell reads as one sentence.
        wxString text = grid.GetCellValue(gridRow, gridColumn);
        text.Replace("\n", " ");
        if (cellAddition)
        {
            const wxString addition = cellAddition(gridRow, gridColumn);
            if (!addition.empty())
                text += ", " + addition;
        }
        contents.texts[index] = Utf8(text);
        // A cell drawn across several columns belongs to none of them.
        int spannedRows = 1;
        int spannedColumns = 1;
        grid.GetCellSize(gridRow, gridColumn, &spannedRows, &spannedColumns);
        const wxString header =
            spannedColumns > 1
                ? wxString()
                : wxString::FromUTF8(contents.columnHeaders[static_cast<size_t>(column)]);
        contents.descriptions[index] = Utf8(JoinNonEmpty({header, rowHeader}));
    }
}

void AccessibleTable::OnSelectCell(wxGridEvent& event)
{
    event.Skip();
    TableContents& contents = *AsTable(table)->contents;
    // Texts nobody has read since the last change are taken with the cursor as it is then.
    if (contents.stale)
        return;
    const int index = contents.IndexOfGridCell(event.GetRow(), event.GetCol());
    if (index < 0 || index == contents.cursor)
        return;
    StrivoraTable* owner = AsTable(table);
    if (AtkObject* previous = CellAt(owner, contents.cursor))
    {
        atk_object_notify_state_change(previous, ATK_STATE_SELECTED, FALSE);
        atk_object_notify_state_change(previous, ATK_STATE_FOCUSED, FALSE);
    }
    contents.cursor = index;
    AtkObject* cell = CellAt(owner, index);
    atk_object_notify_state_change(cell, ATK_STATE_SELECTED, TRUE);
    if (TableHasFocus(owner))
    {
        atk_object_notify_state_change(cell, ATK_STATE_FOCUSED, TRUE);
        g_signal_emit_by_name(table, "active-descendant-changed", cell);
    }
}

void AccessibleTable::ShowFocus(bool focused)
{
    const int width = grid.FromDIP(focused ? 3 : 1);
    grid.SetCellHighlightColour(focused ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)
                                        : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    grid.SetCellHighlightPenWidth(width);
    grid.SetCellHighlightROPenWidth(width);
}

void AccessibleTable::OnFocusLost(wxFocusEvent& event)
{
    event.Skip();
    ShowFocus(false);
}

void AccessibleTable::OnFocus(wxFocusEvent& event)
{
    event.Skip();
    ShowFocus(true);
    // A cursor left in a hidden row (a hidden zone, a hidden race type) is not seen: it goes
    // to the first cell shown.
    const int cursorRow = grid.GetGridCursorRow();
    if (cursorRow < 0 || !grid.IsRowShown(cursorRow))
        for (int row = 0; row < grid.GetNumberRows(); ++row)
            if (grid.IsRowShown(row))
            {
                grid.SetGridCursor(row, std::max(0, grid.GetGridCursorCol()));
                break;
            }
    StrivoraTable* owner = AsTable(table);
    if (owner->contents->stale)
        return;
    if (AtkObject* cell = CellAt(owner, owner->contents->cursor))
        g_signal_emit_by_name(table, "active-descendant-changed", cell);
}

void AccessibleTable::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_TAB || event.ControlDown() || event.AltDown())
    {
        event.Skip();
        return;
    }
    // The grid would take Tab for itself; the window's own focus chain moves on instead.
    GtkWidget* window = gtk_widget_get_toplevel(grid.GetGridWindow()->GetHandle());
    if (GTK_IS_WINDOW(window))
        g_signal_emit_by_name(window, "move-focus",
                              event.ShiftDown() ? GTK_DIR_TAB_BACKWARD : GTK_DIR_TAB_FORWARD);
}
