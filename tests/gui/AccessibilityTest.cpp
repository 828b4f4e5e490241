// What a screen reader finds in a grid and in the panes that draw themselves: read through
// the same accessible objects the accessibility bus hands out.
#include "AppSession.h"
#include "GuiSupport.h"

#include "views/Accessibility.h"
#include "views/AccessibleTable.h"
#include "views/RunChart.h"
#include "views/RunPage.h"
#include "views/ZoneBars.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/scrolwin.h>
#include <wx/spinctrl.h>

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

// GLib's checked casts are C casts.
#pragma GCC diagnostic ignored "-Wold-style-cast"

namespace
{
AtkTable* TableOf(wxGrid& grid)
{
    AtkObject* accessible = gtk_widget_get_accessible(grid.GetGridWindow()->GetHandle());
    return ATK_IS_TABLE(accessible) ? ATK_TABLE(accessible) : nullptr;
}

// What the cell at `row`, `column` says through `read` (its name or its description).
std::string CellText(AtkTable* table, int row, int column, const gchar* (*read)(AtkObject*))
{
    AtkObject* cell = atk_table_ref_at(table, row, column);
    if (!cell)
        return "<none>";
    const char* said = read(cell);
    std::string text = said ? said : "";
    g_object_unref(cell);
    return text;
}

std::string NameAt(AtkTable* table, int row, int column)
{
    return CellText(table, row, column, atk_object_get_name);
}

std::string DescriptionAt(AtkTable* table, int row, int column)
{
    return CellText(table, row, column, atk_object_get_description);
}

bool CellHasState(AtkTable* table, int row, int column, AtkStateType state)
{
    AtkObject* cell = atk_table_ref_at(table, row, column);
    AtkStateSet* states = atk_object_ref_state_set(cell);
    const bool has = atk_state_set_contains_state(states, state);
    g_object_unref(states);
    g_object_unref(cell);
    return has;
}

// A small plan: the date and the training identify a row; the second row is hidden.
class GridTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid = new wxGrid(&TestFrame(), wxID_ANY);
        grid->CreateGrid(3, 3);
        grid->SetRowLabelSize(0);
        const char* labels[] = {"Date", "Training", "Time"};
        for (int column = 0; column < 3; ++column)
            grid->SetColLabelValue(column, labels[column]);
        const char* cells[3][3] = {{"2027-01-11", "Foundation Run", "45 minutes"},
                                   {"2027-01-12", "Hidden Run", "10 minutes"},
                                   {"2027-01-13", "Speed Play Run", "5 km\nin zone 3"}};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                grid->SetCellValue(row, column, cells[row][column]);
        grid->SetRowSize(1, 0);
        accessible = std::make_unique<AccessibleTable>(*grid, "Plan", std::vector<int>{0, 1});
    }
    void TearDown() override
    {
        accessible.reset();
        delete grid;
    }

    wxGrid* grid = nullptr;
    std::unique_ptr<AccessibleTable> accessible;
};
} // namespace

TEST_F(GridTable, CellsCarryTheirTextHeaderAndRow)
{
    AtkTable* table = TableOf(*grid);
    ASSERT_NE(table, nullptr) << "the grid window is not read as a table";
    EXPECT_STREQ(atk_object_get_name(ATK_OBJECT(table)), "Plan");
    EXPECT_EQ(atk_object_get_role(ATK_OBJECT(table)), ATK_ROLE_TABLE);
    // The hidden row is left out; what is read is what is seen.
    EXPECT_EQ(atk_table_get_n_rows(table), 2);
    EXPECT_EQ(atk_table_get_n_columns(table), 3);
    EXPECT_EQ(atk_object_get_n_accessible_children(ATK_OBJECT(table)), 6);
    struct Case
    {
        int row, column;
        const char* name;
        const char* description;
    };
    const Case cases[] = {
        {0, 0, "2027-01-11", "Date, 2027-01-11, Foundation Run"},
        {0, 2, "45 minutes", "Time, 2027-01-11, Foundation Run"},
        // A line break in a cell reads as a space.
        {1, 2, "5 km in zone 3", "Time, 2027-01-13, Speed Play Run"},
        {1, 1, "Speed Play Run", "Training, 2027-01-13, Speed Play Run"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", column " << c.column);
        EXPECT_EQ(NameAt(table, c.row, c.column), c.name);
        EXPECT_EQ(DescriptionAt(table, c.row, c.column), c.description);
    }
    EXPECT_STREQ(atk_table_get_column_description(table, 2), "Time");
    EXPECT_EQ(NameAt(table, 2, 0), "<none>");
    EXPECT_EQ(NameAt(table, 0, 3), "<none>");
}

TEST_F(GridTable, FollowsRefillsMovedColumnsAndTheCursor)
{
    AtkTable* table = TableOf(*grid);
    ASSERT_NE(table, nullptr);

    // A refill is read only after Refresh: the owner calls it after every fill.
    grid->AppendRows(1);
    grid->SetCellValue(3, 1, "Long Run");
    accessible->Refresh();
    EXPECT_EQ(atk_table_get_n_rows(table), 3);
    EXPECT_EQ(NameAt(table, 2, 1), "Long Run");

    // A moved column is read where it is seen.
    grid->SetColPos(2, 0);
    accessible->Refresh();
    EXPECT_STREQ(atk_table_get_column_description(table, 0), "Time");
    EXPECT_EQ(NameAt(table, 0, 0), "45 minutes");

    // The grid's cursor is the selected cell; the hidden row does not count.
    grid->SetGridCursor(2, 1);
    EXPECT_TRUE(CellHasState(table, 1, 2, ATK_STATE_SELECTED));
    EXPECT_FALSE(CellHasState(table, 0, 2, ATK_STATE_SELECTED));
}

TEST_F(GridTable, KeepsItsTextsWhenTheGridIsGone)
{
    AtkTable* table = TableOf(*grid);
    ASSERT_NE(table, nullptr);
    g_object_ref(table);
    AtkObject* cell = atk_table_ref_at(table, 0, 1);
    accessible.reset();
    delete grid;
    grid = nullptr;
    // A screen reader may still hold both: they answer from the copy, never from the grid.
    EXPECT_EQ(atk_table_get_n_rows(table), 2);
    EXPECT_EQ(NameAt(table, 0, 1), "Foundation Run");
    EXPECT_STREQ(atk_object_get_name(cell), "Foundation Run");
    g_object_unref(cell);
    g_object_unref(table);
}

namespace
{
// Ten years of rows that count what the grid reads of them.
class CountingTable : public wxGridTableBase
{
public:
    int GetNumberRows() override { return 10000; }
    int GetNumberCols() override { return 4; }
    wxString GetValue(int row, int column) override
    {
        ++read;
        return wxString::Format("%d:%d", row, column);
    }
    void SetValue(int, int, const wxString&) override {}
    int read = 0;
};
} // namespace

TEST(AccessibleLongTable, ReadsOnlyTheRowsAReaderAsksFor)
{
    auto* grid = new wxGrid(&TestFrame(), wxID_ANY);
    auto* counting = new CountingTable;
    grid->SetTable(counting, true);
    grid->SetRowLabelSize(0);
    auto accessible = std::make_unique<AccessibleTable>(*grid, "Runs", std::vector<int>{0});
    AtkTable* table = TableOf(*grid);
    ASSERT_NE(table, nullptr);
    counting->read = 0;
    EXPECT_EQ(atk_table_get_n_rows(table), 10000);
    EXPECT_EQ(NameAt(table, 7000, 2), "7000:2");
    EXPECT_EQ(DescriptionAt(table, 7000, 3), "D, 7000:0");
    EXPECT_STREQ(atk_table_get_row_description(table, 7000), "7000:0");
    // One row's cells and its key column, not the table's forty thousand cells.
    EXPECT_LE(counting->read, 5);

    // A refill is read again, still a row at a time.
    accessible->Refresh();
    counting->read = 0;
    EXPECT_EQ(NameAt(table, 9999, 0), "9999:0");
    EXPECT_LE(counting->read, 5);
    accessible.reset();
    delete grid;
}

TEST(AccessibleNames, ReachTheWidgetsAScreenReaderReads)
{
    // A spin field, a scrolled window and a combo box with a text field: each gets the name
    // on the widget that takes the focus.
    auto* spin = new wxSpinCtrl(&TestFrame(), wxID_ANY);
    Accessibility::SetName(*spin, "Lactate pulse");
    EXPECT_STREQ(atk_object_get_name(gtk_widget_get_accessible(spin->GetHandle())),
                 "Lactate pulse");
    auto* scrolled = new wxScrolledWindow(&TestFrame(), wxID_ANY);
    Accessibility::SetName(*scrolled, "Help page");
    EXPECT_STREQ(atk_object_get_name(gtk_widget_get_accessible(scrolled->m_wxwindow)), "Help page");
    const wxString choices[] = {"5 km", "10 km"};
    auto* combo = new wxComboBox(&TestFrame(), wxID_ANY, "5 km", wxDefaultPosition, wxDefaultSize,
                                 2, choices);
    Accessibility::SetName(*combo, "Race");
    GtkWidget* entry = gtk_bin_get_child(GTK_BIN(combo->GetHandle()));
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(atk_object_get_name(gtk_widget_get_accessible(entry)), "Race");
    delete spin;
    delete scrolled;
    delete combo;
}

// A run's chart is heard as well as seen: the whole run as its description, each kilometre
// by the arrow keys as its name.
TEST(AccessibleRunChart, TellsTheRunAndStepsThroughItsSplitsByKeys)
{
    // 2.5 km at 5:00/km, pulse 150 and climbing 1 m every 100 m, from 07:30 local time.
    RunSamples run;
    for (int second = 0; second <= 750; ++second)
    {
        RunSample sample;
        sample.seconds = second;
        sample.metres = second * 1000.0 / 300;
        sample.altitude = 200 + sample.metres / 100;
        sample.heartRate = 150;
        sample.cadence = 172;
        run.samples.push_back(sample);
    }
    LogEntry entry;
    entry.day.ParseISODate("2026-05-03");
    entry.status = LogStatus::Extra;
    entry.durationSeconds = 750;
    entry.distanceMetres = 2500;
    entry.started = wxDateTime(3, wxDateTime::May, 2026, 7, 30);
    RunPage page(&TestFrame(), entry, run, nullptr, ZoneGuide(), Km);
    RunChart& chart = page.GetChart();
    EXPECT_TRUE(chart.AcceptsFocus());
    EXPECT_EQ(Accessibility::GetName(chart), "Pace, pulse and height");
    EXPECT_EQ(Accessibility::GetDescription(chart),
              "2.50 km in 0:12:30, started at 07:30; pace 5:00 min/km; pulse 150; climbed 24 m.");
    const auto press = [&chart](int key)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        event.SetEventObject(&chart);
        chart.GetEventHandler()->ProcessEvent(event);
        return Accessibility::GetName(chart);
    };
    const struct
    {
        int key;
        const char* name;
    } steps[] = {
        {WXK_RIGHT, "Pace, pulse and height: km 1: 5:00, pulse 150, +9 m"},
        {WXK_RIGHT, "Pace, pulse and height: km 2: 5:00, pulse 150, +9 m"},
        {WXK_END, "Pace, pulse and height: km 3 (0.50 km): 5:00, pulse 150, +6 m"},
        {WXK_RIGHT, "Pace, pulse and height: km 3 (0.50 km): 5:00, pulse 150, +6 m"},
        {WXK_HOME, "Pace, pulse and height: km 1: 5:00, pulse 150, +9 m"},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(press(step.key), step.name);
    }
    EXPECT_EQ(chart.MarkedStep(), 0);
    // Zeros in the zones say why: this runner had no threshold pulse.
    EXPECT_TRUE(page.GetZones().GetDescription().Contains(
        "No time in pulse zones: they are counted from the threshold pulse"))
        << page.GetZones().GetDescription();
    // What the pointer reads: the time of day with the values.
    EXPECT_TRUE(chart.DescribeAt(1000).StartsWith("1.0 km   at 07:35   5:00 min/km   150 bpm   172 spm"))
        << chart.DescribeAt(1000);
}

// Alt+letter must press one thing: a button sharing its letter with a menu title, or two
// buttons sharing one, leave the key doing neither.
class KeyboardAccess : public AppTest
{
};

TEST_F(KeyboardAccess, MnemonicsAreUniqueInTheWindowAndEachMenu)
{
    // Every pane, whichever layout shows it: the runner may show any of them together.
    for (const PaneRow& row : Seam(session.App()).GetPanes().Entries())
        Seam(session.App()).GetPanes().Get(row.name);
    for (const wxString& clash : MnemonicClashes(session.Frame()))
        ADD_FAILURE() << clash;
}
