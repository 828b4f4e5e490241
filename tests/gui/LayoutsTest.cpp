/*
 * Drives the application's window layouts from start to exit: which panes a layout shows, how
 * layouts are loaded, saved, deleted and kept in the store, and whether the panes fit the screen.
 * A test prepares a home or a store text, starts a session, sends it menu commands and reads back
 * the pane manager, the layout list or the store file. ScriptedDialogs stands in for the layout
 * dialogs, so its fields have to be set before the click that opens one. Where a restart matters,
 * the first session ends before the store is read or the next one starts, because the store file
 * is what passes between them.
 */
#include "AppSeam.h"
#include "AppSession.h"
#include "TestHome.h"

#include "GuiSupport.h"
#include "LogRecorder.h"
#include "WxPrint.h"
#include "app/PaneNames.h"
#include "views/Accessibility.h"
#include "views/CommandIds.h"
#include "views/TodayCaption.h"

#include "app/BookPage.h"
#include "app/LayoutDialogs.h"
#include "model/TrainingType.h"
#include "views/DeferredPane.h"
#include "views/MonthCalendar.h"
#include "views/RunsPane.h"
#include "views/TodayPane.h"
#include "views/TotalsChart.h"
#include "views/TotalsPane.h"
#include "views/SettingsPanel.h"
#include "views/TrainingProgramGrid.h"
#include "views/WeekDayPanel.h"
#include "views/ZoneGrid.h"
#include "views/ZonesPane.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include <iterator>
#include <map>
#include <string>
#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/listbox.h>
#include <wx/splitter.h>
#include <wx/stopwatch.h>
#include <wx/treectrl.h>

namespace
{
// Answers the layout dialogs the way a test row says, and remembers what was asked.
struct ScriptedDialogs
{
    // The answer to the name question; an empty text counts as cancel.
    wxString name;
    // The entry to pick, by its text. A text that is not in the list, such as an empty one, is
    // answered with wxNOT_FOUND, which the load command takes as cancel.
    wxString chosenName;
    // The entries to tick, by their text; their indexes are returned in the order given here, not
    // in list order.
    std::vector<wxString> chosenNames;
    // The name the dialog offered last; it is recorded even when the answer is a cancel.
    wxString proposal;
    // The entry that was preselected, kept as text so that a test need not know its place in the
    // list.
    wxString initialName;

    // The three functions hold a pointer to this object and read its fields when called. So the
    // object must outlive the clicks that open a dialog, and a field changed after Make counts for
    // the next dialog.
    LayoutDialogs Make()
    {
        LayoutDialogs dialogs;
        dialogs.askName = [this](const wxString&, const wxString&, const wxString& proposed)
        {
            proposal = proposed;
            return name;
        };
        dialogs.chooseOne =
            [this](const wxString&, const wxString&, const wxArrayString& names, int initial)
        {
            // Needs a preselection that is a valid index into the names.
            initialName = names[initial];
            return names.Index(chosenName);
        };
        dialogs.chooseMany = [this](const wxString&, const wxString&, const wxArrayString& names)
        {
            wxArrayInt selected;
            // The names are turned into indexes one by one, so each has to be in the list that the
            // dialog is given.
            for (const wxString& chosen : chosenNames)
                selected.push_back(names.Index(chosen));
            return selected;
        };
        return dialogs;
    }
};

// Width of the first `count` columns (all when -1) with the row labels.
int ColumnsWidth(wxGrid& grid, int count = -1)
{
    // The grid's client width includes the row labels, so a sum compared with that width has to
    // start with them.
    int width = grid.GetRowLabelSize();
    // A count above the number of columns is cut to it: 5 asked of a grid with 3 columns adds up
    // 3.
    const int columns = count < 0 ? grid.GetNumberCols() : std::min(count, grid.GetNumberCols());
    for (int column = 0; column < columns; ++column)
        width += grid.GetColSize(column);
    return width;
}

// The names come in the order of the map's keys, which is why the lists expected below are
// alphabetical, whatever the order in which layouts were added.
std::vector<wxString> Names(const Layouts& layouts)
{
    std::vector<wxString> names;
    for (const auto& entry : layouts.perspectives)
        names.push_back(entry.first);
    return names;
}
} // namespace

// Checks the six layouts of a first start, then loads five of them in turn and compares the shown
// panes with a table. Runs is only checked by name here.
TEST(Layouts, FirstStartBuildsSixAndOpensInCreate)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    Layouts& layouts = Seam(session.App()).GetLayouts();
    EXPECT_EQ(Names(layouts),
              (std::vector<wxString>{"Calculator", "Create", "Default", "Help", "Runs", "Training"}));
    EXPECT_EQ(layouts.currentPerspective, "Create");

    namespace P = PaneName;
    // The order of this array gives the meaning of the columns in the table below; a pane added
    // here needs a value in each row there.
    const char* panes[] = {P::Zones, P::TrainingType, P::Settings,      P::Today, P::WeekDay,
                           P::Book,  P::Calculator,   P::TrainingTable, P::Help,  P::WeeklyLoad};
    // Shown per pane in the order above, for each built-in layout. The table keeps the full
    // width, so the side panes that would take it are left to their own layouts.
    const std::pair<const char*, std::vector<bool>> rows[] = {
        {"Default", {true, false, true, false, true, false, true, true, false, true}},
        {"Create", {true, false, true, false, true, false, false, true, false, false}},
        {"Training", {true, true, false, true, false, false, false, true, false, true}},
        {"Calculator", {false, false, false, false, false, false, true, false, false, false}},
        {"Help", {false, false, false, false, false, true, false, false, true, false}},
    };
    wxAuiManager& manager = *session.App().GetAuiManager();
    for (const auto& [layout, shown] : rows)
    {
        SCOPED_TRACE(layout);
        // The second argument makes the manager apply the layout at once instead of waiting for a
        // separate Update.
        manager.LoadPerspective(layouts.perspectives[layout], true);
        for (size_t i = 0; i < std::size(panes); ++i)
            EXPECT_EQ(manager.GetPane(panes[i]).IsShown(), shown[i]) << panes[i];
    }
    // A layout stored before the weekly load pane existed still loads; the pane is hidden.
    wxString older = layouts.perspectives["Default"];
    // Cuts one pane's entry out of the layout text. Entries end with a bar, so in
    // "a|name=WeeklyLoad;x|b|" the part left of the match is "a|", the rest after its first bar is
    // "b|", and the result is "a|b|".
    const int start = older.Find("name=WeeklyLoad;");
    ASSERT_NE(start, wxNOT_FOUND);
    const wxString rest = older.Mid(start);
    older = older.Left(start) + rest.AfterFirst('|');
    EXPECT_TRUE(manager.LoadPerspective(older, true));
    // Loading hides all panes first and then shows those the text lists as shown, so a pane the
    // text does not mention stays hidden.
    EXPECT_FALSE(manager.GetPane(P::WeeklyLoad).IsShown());
    EXPECT_TRUE(manager.GetPane(P::Calculator).IsShown());
    manager.LoadPerspective(layouts.perspectives["Create"], true);
    // Beyond being shown, the panes must stand where the layout puts them: the settings above the
    // table, the week days below it.
    EXPECT_EQ(manager.GetPane(P::Settings).dock_direction, wxAUI_DOCK_TOP);
    EXPECT_EQ(manager.GetPane(P::WeekDay).dock_direction, wxAUI_DOCK_BOTTOM);
    manager.LoadPerspective(layouts.perspectives["Calculator"], true);
    // A maximized pane fills the window, which is why the Calculator row above has a single shown
    // pane.
    EXPECT_TRUE(manager.GetPane(P::Calculator).IsMaximized());
    manager.LoadPerspective(layouts.perspectives["Help"], true);
    EXPECT_EQ(manager.GetPane(P::Help).dock_direction, wxAUI_DOCK_CENTRE);
}

// Loads a layout through the menu command, whose work goes beyond the manager's own loading: it
// preselects the current name, records the new one and rewrites the captions.
TEST(Layouts, LoadPreselectsTheLayoutInUseAndRefreshesCaptions)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    ScriptedDialogs answers;
    Seam(session.App()).GetLayoutCommands().SetDialogs(answers.Make());

    // Another day in the today pane; the layout text carries stale captions as well.
    const wxDateTime shown = wxDateTime::Today() + wxDateSpan::Days(3);
    session.App().SelectDate(shown);
    // A layout text contains the caption of each pane. Saving it with this one brings "stale" back
    // on loading, unless the command sets the captions again afterwards.
    session.Pane(PaneName::TrainingTable).Caption("stale");
    Seam(session.App()).GetLayouts().perspectives["Training"] =
        session.App().GetAuiManager()->SavePerspective();

    answers.chosenName = "Training";
    session.Click(ID_LOAD_PERSPECTIVE, wxEVT_MENU);
    // The preselected entry is the layout in use before the choice, here the one a first start
    // opens in.
    EXPECT_EQ(answers.initialName, "Create");
    EXPECT_EQ(Seam(session.App()).GetLayouts().currentPerspective, "Training");
    EXPECT_EQ(session.Pane(PaneName::TrainingTable).caption, session.App().GetPlan()->GetSummary());
    // The caption names the day the pane shows, and so does the name a screen reader hears.
    EXPECT_EQ(session.Pane(PaneName::Today).caption, TodayCaption(shown));
    EXPECT_EQ(Accessibility::GetName(*session.Pane(PaneName::Today).window), TodayCaption(shown));
    // The content must agree with the caption: the first cell of the training ends with the ISO
    // date of the chosen day, not of today.
    EXPECT_TRUE(Seam(session.App()).GetPanes()
                    .Get<TodayPane>(PaneName::Today)
                    ->GetTraining()
                    .GetCellValue(0, 0)
                    .EndsWith(shown.FormatISODate()));

    // An empty name is in no list, so the chooser answers wxNOT_FOUND, as a cancelled dialog does.
    answers.chosenName = "";
    session.Click(ID_LOAD_PERSPECTIVE, wxEVT_MENU);
    // The list now opens on Training, which shows that the load above was recorded as the layout
    // in use.
    EXPECT_EQ(answers.initialName, "Training");
    EXPECT_EQ(Seam(session.App()).GetLayouts().currentPerspective, "Training")
        << "cancel changes nothing";
}

// Follows one saved layout through cancel, save and delete, then deletes all that can be deleted
// and checks what the store and the next start make of it.
TEST(Layouts, SaveAndDelete)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    ScriptedDialogs answers;
    Seam(session.App()).GetLayoutCommands().SetDialogs(answers.Make());
    Layouts& layouts = Seam(session.App()).GetLayouts();

    // The dialog is still asked and its proposal recorded, but an empty answer must add nothing.
    answers.name = "";
    session.Click(ID_SAVE_PERSPECTIVE, wxEVT_MENU);
    // The proposed number is one above the count of layouts: six built in, so 7.
    EXPECT_EQ(answers.proposal, "Perspective 7");
    EXPECT_EQ(layouts.perspectives.size(), 6u) << "cancelled";

    answers.name = "Mine";
    session.Click(ID_SAVE_PERSPECTIVE, wxEVT_MENU);
    // The saved text is the arrangement on screen at that moment, so saving it again right away
    // gives the same text.
    EXPECT_EQ(layouts.perspectives["Mine"], session.App().GetAuiManager()->SavePerspective());
    // Saving under a new name does not switch to it; the layout in use stays the one loaded
    // before.
    EXPECT_EQ(layouts.currentPerspective, "Create");

    // Emptied first, so that the warnings compared below are those of this deletion alone.
    LogRecorder::Get().Clear();
    // A choice that includes Default is not refused as a whole: Default stays with one warning,
    // and Mine is deleted all the same.
    answers.chosenNames = {"Default", "Mine"};
    session.Click(ID_DELETE_PERSPECTIVE, wxEVT_MENU);
    EXPECT_EQ(LogRecorder::Get().Warnings(),
              std::vector<wxString>{"You can not delete the default perspective!"});
    EXPECT_EQ(Names(layouts),
              (std::vector<wxString>{"Calculator", "Create", "Default", "Help", "Runs", "Training"}));

    // This includes Create, the layout in use, whose name must then not be stored as the last one.
    answers.chosenNames = {"Calculator", "Create", "Help", "Runs", "Training"};
    session.Click(ID_DELETE_PERSPECTIVE, wxEVT_MENU);
    EXPECT_EQ(Names(layouts), std::vector<wxString>{"Default"});
    // The session is ended here because the checks that follow read what it leaves in the store.
    session.Stop();

    StoreReader store;
    EXPECT_EQ(store.Text("PerspectiveName0"), "Default");
    // With Mine there were seven layouts, numbered 0 to 6 if stored. Only number 0 may be left,
    // because a start would read a leftover entry as a layout again.
    for (int stale = 1; stale <= 6; ++stale)
    {
        EXPECT_FALSE(store.Has(wxString::Format("PerspectiveName%d", stale))) << stale;
        EXPECT_FALSE(store.Has(wxString::Format("PerspectiveCode%d", stale))) << stale;
    }
    EXPECT_EQ(store.Text("LastPerspective"), "") << "the deleted layout in use is forgotten";

    AppSession restarted;
    ASSERT_TRUE(restarted.Start());
    EXPECT_EQ(Names(Seam(restarted.App()).GetLayouts()), std::vector<wxString>{"Default"});
    // With no last layout stored, the start takes the name Create as on a first start, although
    // the list holds only Default.
    EXPECT_EQ(Seam(restarted.App()).GetLayouts().currentPerspective, "Create");
}

// Three starts in a row: the first fills a store, which is then rewritten to look like an earlier
// version's; the second must add Runs alone; the third must not add it again after the runner
// deleted it.
TEST(Layouts, ANewVersionAddsItsLayoutAndKeepsTheRunnersOwn)
{
    TestHome::UseFresh();
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
    }
    // The store of an earlier version: its five layouts, of which the runner deleted "Help"
    // and changed "Default"; it does not say which layouts it was given.
    std::map<wxString, wxString> earlier;
    {
        // Opens the store file alone, without a system-wide configuration mixed in, so that what
        // is read and deleted here is the runner's own file.
        wxFileConfig store(wxEmptyString, wxEmptyString, TestHome::StorePath(), wxEmptyString,
                           wxCONFIG_USE_LOCAL_FILE);
        // The entries are numbered without gaps, so the first missing number ends the loop.
        // Deleting number i does not end it early, because the next test asks for i + 1.
        for (int i = 0; store.HasEntry(wxString::Format("PerspectiveName%d", i)); ++i)
        {
            const wxString name = store.Read(wxString::Format("PerspectiveName%d", i));
            // Help is the layout the runner deleted and Runs the one the earlier version did not
            // have; leaving both out keeps four of the six.
            if (name != "Help" && name != "Runs")
                earlier[name] = store.Read(wxString::Format("PerspectiveCode%d", i));
            // The entry goes even when its layout is kept, since the four are written again from
            // 0. Otherwise numbers 4 and 5 would remain beside them.
            store.DeleteEntry(wxString::Format("PerspectiveName%d", i));
            store.DeleteEntry(wxString::Format("PerspectiveCode%d", i));
        }
        // Puts a 1 before each best width, so that bestw=200 becomes bestw=1200. The text keeps
        // its form but differs from the built-in one, which shows later whether it was
        // overwritten.
        earlier["Default"].Replace("bestw=", "bestw=1");
        // The four layouts get the numbers 0 to 3 without a gap, in the order of their names.
        int i = 0;
        for (const auto& [name, code] : earlier)
        {
            store.Write(wxString::Format("PerspectiveName%d", i), name);
            // The number moves on only here, after both entries of a layout are written, so that
            // name and code share it.
            store.Write(wxString::Format("PerspectiveCode%d", i++), code);
        }
        // Without this entry the store does not tell which layouts were already handed out, as in
        // a store from before Runs existed.
        store.DeleteEntry("LayoutGeneration");
        // Writes the changes to the file now, as the next session reads them from there.
        store.Flush();
    }
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        const Layouts& layouts = Seam(session.App()).GetLayouts();
        // Four kept and Runs added make five. Help stays away: a layout the runner deleted is not
        // mistaken for a new one.
        EXPECT_EQ(Names(layouts),
                  (std::vector<wxString>{"Calculator", "Create", "Default", "Runs", "Training"}));
        // Adding the missing layout must leave the changed text of Default as it was, to the
        // letter.
        EXPECT_EQ(layouts.perspectives.at("Default"), earlier["Default"]) << "kept as changed";
        ScriptedDialogs answers;
        // The choice for the third start: Runs was added by this session and is deleted in it.
        answers.chosenNames = {"Runs"};
        Seam(session.App()).GetLayoutCommands().SetDialogs(answers.Make());
        session.Click(ID_DELETE_PERSPECTIVE, wxEVT_MENU);
    }
    // Given once: a layout the runner deletes afterwards stays deleted.
    AppSession session;
    ASSERT_TRUE(session.Start());
    EXPECT_EQ(Names(Seam(session.App()).GetLayouts()),
              (std::vector<wxString>{"Calculator", "Create", "Default", "Training"}));
}

// Grows the numbered list by two and shrinks it by three, with a restart after each, since layouts
// can be lost or come back at the end of the list.
TEST(Layouts, EverySavedLayoutSurvivesARestart)
{
    TestHome::UseFresh();
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        ScriptedDialogs answers;
        // Alpha sorts before the built-in names and Zulu after them, so a layout dropped at either
        // end of the list would be noticed.
        answers.name = "Alpha";
        Seam(session.App()).GetLayoutCommands().SetDialogs(answers.Make());
        session.Click(ID_SAVE_PERSPECTIVE, wxEVT_MENU);
        answers.name = "Zulu";
        Seam(session.App()).GetLayoutCommands().SetDialogs(answers.Make());
        session.Click(ID_SAVE_PERSPECTIVE, wxEVT_MENU);
    }
    // Eight layouts take the numbers 0 to 7 in alphabetical order, from Alpha at 0 to Zulu at 7.
    EXPECT_EQ(StoreReader().Text("PerspectiveName7"), "Zulu");
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        EXPECT_EQ(Names(Seam(session.App()).GetLayouts()),
                  (std::vector<wxString>{"Alpha", "Calculator", "Create", "Default", "Help",
                                         "Runs", "Training", "Zulu"}));
        // Fewer layouts afterwards: the names beyond them go, so nothing stale comes back.
        ScriptedDialogs answers;
        // Three of the eight go. The five left are numbered afresh: Calculator 0, Create 1,
        // Default 2, Runs 3, Training 4.
        answers.chosenNames = {"Alpha", "Zulu", "Help"};
        Seam(session.App()).GetLayoutCommands().SetDialogs(answers.Make());
        session.Click(ID_DELETE_PERSPECTIVE, wxEVT_MENU);
    }
    StoreReader store;
    EXPECT_EQ(store.Text("PerspectiveName4"), "Training");
    // Numbers 5 to 7 were in use before; the first and the last of them are checked.
    EXPECT_FALSE(store.Has("PerspectiveName5"));
    EXPECT_FALSE(store.Has("PerspectiveName7"));
    AppSession session;
    ASSERT_TRUE(session.Start());
    EXPECT_EQ(Seam(session.App()).GetLayouts().perspectives.size(), 5u);
}

// The store keeps two things at exit: the name of the layout in use and the arrangement as it
// stood. The test shows that the arrangement wins when it can be read, and that the named layout
// steps in when it cannot.
TEST(Layouts, SecondStartRestoresTheArrangementAtExit)
{
    TestHome::UseFresh();
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        ScriptedDialogs answers;
        answers.chosenName = "Training";
        Seam(session.App()).GetLayoutCommands().SetDialogs(answers.Make());
        session.Click(ID_LOAD_PERSPECTIVE, wxEVT_MENU);
        // Then the runner closes a pane of that layout.
        session.App().GetAuiManager()->ClosePane(session.Pane(PaneName::WeeklyLoad));
        // ClosePane only changes the pane's state; Update then lays out the window without it.
        session.App().GetAuiManager()->Update();
    }
    StoreReader store;
    EXPECT_EQ(store.Text("LastPerspective"), "Training");
    // A layout text also lists hidden panes, so the closed pane is in it, marked as hidden.
    EXPECT_TRUE(store.Text("ExitLayout").Contains("name=WeeklyLoad"));
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        EXPECT_EQ(Seam(session.App()).GetLayouts().currentPerspective, "Training");
        EXPECT_FALSE(session.Pane(PaneName::Settings).IsShown());
        EXPECT_TRUE(session.Pane(PaneName::Today).IsShown());
        // The Training layout itself shows this pane. That it is hidden here proves that the
        // arrangement at exit was restored, not just the layout of that name.
        EXPECT_FALSE(session.Pane(PaneName::WeeklyLoad).IsShown()) << "closed at exit";
        // The caption comes from the plan at this start and not from the text stored with the
        // arrangement.
        EXPECT_EQ(session.Pane(PaneName::TrainingTable).caption,
                  session.App().GetPlan()->GetSummary());
    }

    // An arrangement that cannot be read: the layout in use, and the damage is reported.
    const wxString text = TestHome::ReadStore();
    // The store is edited as plain text, and this is where the entry of the arrangement begins.
    const int at = text.Find("ExitLayout=");
    ASSERT_NE(at, wxNOT_FOUND);
    TestHome::WriteStore(text.Left(at) + "ExitLayout=garbage|" + text.Mid(at).AfterFirst('\n'));
    // Emptied before the start, so that the warning looked for below can only come from it.
    LogRecorder::Get().Clear();
    AppSession session;
    ASSERT_TRUE(session.Start());
    // The same pane was hidden a start earlier; it is back because the arrangement was given up
    // for the named layout.
    EXPECT_TRUE(session.Pane(PaneName::WeeklyLoad).IsShown()) << "as the Training layout has it";
    EXPECT_TRUE(LogRecorder::Get().Contains(wxLOG_Warning, "could not be read"));
}

// The table keeps rows whatever the panes around it ask: an arrangement stored with the rows
// above and below it as high as the window is mended at the next start, and a pane shown
// from the View menu takes its room from the others.
TEST(Layouts, NoArrangementSqueezesTheTableAway)
{
    TestHome::UseFresh();
    // Counts the whole rows that fit under the column labels. The division drops a partly visible
    // row: 250 pixels with 30 for the labels and rows of 24 give 220 / 24, so 9.
    const auto rowsShown = [](AppSession& session)
    {
        auto& table =
            *Seam(session.App()).GetPanes().Get<TrainingProgramGrid>(PaneName::TrainingTable);
        return (table.GetClientSize().y - table.GetColLabelSize()) / table.GetDefaultRowSize();
    };
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        // The sizes are added at the end of the layout's own text. The three numbers in brackets
        // are the dock's direction, layer and row: 1 is the top, 3 the bottom.
        wxAuiManager& manager = *session.App().GetAuiManager();
        // The Default layout's rows, top, bottom and the weekly load's, each asking for all.
        manager.LoadPerspective(Seam(session.App()).GetLayouts().perspectives["Default"] +
                                    "dock_size(1,1,0)=5000|dock_size(3,1,0)=5000|"
                                    "dock_size(3,2,0)=5000|",
                                true);
        // Lets the size events reach the table; measured earlier, it could still have its old
        // height.
        wxYield();
        // A precondition of the test: if the table still had room here, the next start would have
        // nothing to mend. The arrangement is stored when this session ends.
        ASSERT_LT(rowsShown(session), 3) << "the arrangement leaves the table no room";
    }
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        wxYield();
        EXPECT_TRUE(session.Pane(PaneName::TrainingTable).IsShown());
        EXPECT_GE(rowsShown(session), 3) << "mended at start";

        // View > Calendar in the Create layout, which has none.
        session.App().GetAuiManager()->LoadPerspective(
            Seam(session.App()).GetLayouts().perspectives["Create"], true);
        // The View menu has its items in the order of these entries, so a pane's place among them
        // gives its command.
        const std::vector<PaneRow>& entries = Seam(session.App()).GetPanes().Entries();
        const auto calendar = std::find_if(entries.begin(), entries.end(), [](const PaneRow& row)
                                           { return wxString(row.name) == PaneName::Calendar; });
        ASSERT_NE(calendar, entries.end());
        // The command toggles the pane; were it shown already, the click would hide it.
        ASSERT_FALSE(session.Pane(PaneName::Calendar).IsShown());
        // The calendar is the seventh entry, so its command is the first pane's plus 6.
        session.Click(ID_VIEW_PANE_FIRST + static_cast<int>(calendar - entries.begin()),
                      wxEVT_MENU);
        wxYield();
        EXPECT_TRUE(session.Pane(PaneName::Calendar).IsShown());
        EXPECT_GE(rowsShown(session), 3) << "after View > Calendar";
    }
}

// Takes each pane through closed, shown and hidden, and compares the tick of its menu item with
// the pane at each step.
TEST(Layouts, ViewMenuShowsAndHidesEveryPane)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    wxMenu* view = session.Frame().GetMenuBar()->GetMenu(2);
    const std::vector<PaneRow>& entries = Seam(session.App()).GetPanes().Entries();
    // One item for each pane and nothing else, no separators either; the commands below are
    // counted from this.
    ASSERT_EQ(view->GetMenuItemCount(), entries.size());
    // In the order of the entries, because titles and entries are compared by index.
    const char* titles[] = {
        "Race settings", "Zones",   "Training table", "Week day summary", "Calculator",
        "Weekly load",   "Calendar", "Today",         "Training types",   "Runs",
        "Records",       "Fitness", "Totals",         "Book",             "Help"};
    ASSERT_EQ(std::size(titles), entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
    {
        SCOPED_TRACE(entries[i].name);
        const int id = ID_VIEW_PANE_FIRST + static_cast<int>(i);
        wxMenuItem* item = view->FindItem(id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemLabelText(), titles[i]);
        EXPECT_TRUE(item->IsCheckable());
        wxAuiPaneInfo& pane = session.Pane(entries[i].name);
        // Kept as a value, because the pane is a reference and its state changes when it is
        // closed.
        const bool shownAtStart = pane.IsShown();
        // The tick is brought up to date by the update event and not by the click, so one has to
        // run before each look at it.
        session.UpdateUI();
        EXPECT_EQ(item->IsChecked(), shownAtStart);

        // A pane closed with its close button comes back from the menu, with its content.
        if (shownAtStart)
        {
            // Closed first, so that the click below shows the pane in either case. Without this
            // the click would hide a pane that was shown at the start.
            session.App().GetAuiManager()->ClosePane(pane);
            session.App().GetAuiManager()->Update();
        }
        session.Click(id, wxEVT_MENU);
        EXPECT_TRUE(session.Pane(entries[i].name).IsShown());
        // Made gives null for a pane whose content does not exist yet, so this shows that the
        // click built it where it was missing.
        EXPECT_NE(Seam(session.App()).GetPanes().Made(entries[i].name), nullptr);
        session.UpdateUI();
        EXPECT_TRUE(item->IsChecked());
        // The same command again, now on a shown pane, must hide it.
        session.Click(id, wxEVT_MENU);
        EXPECT_FALSE(session.Pane(entries[i].name).IsShown());
        session.UpdateUI();
        EXPECT_FALSE(item->IsChecked());
    }
}

// Closing a floating pane could destroy its window, after which the help command would have
// nothing to show. The test goes through show, close and show again.
TEST(Layouts, HelpPaneComesBackAfterClosing)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    session.Click(ID_HELP, wxEVT_MENU);
    ASSERT_TRUE(session.Pane(PaneName::Help).IsFloating());
    // The close button hides the pane; the window stays. The floating frame goes at idle.
    session.App().GetAuiManager()->ClosePane(session.Pane(PaneName::Help));
    session.App().ProcessIdle();
    EXPECT_FALSE(session.Pane(PaneName::Help).IsShown());
    // Aborts the test if the manager no longer has a window for the pane, since the second click
    // relies on it.
    ASSERT_TRUE(session.Pane(PaneName::Help).IsOk()) << "not destroyed on close";
    session.Click(ID_HELP, wxEVT_MENU);
    EXPECT_TRUE(session.Pane(PaneName::Help).IsShown());
    EXPECT_TRUE(session.Pane(PaneName::Help).IsFloating());
}

// Measures the list in the chooser in both directions: wide enough for one very long name, and
// high enough for the six built-in ones.
TEST(Layouts, ChooserShowsNamesInFull)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    wxArrayString names;
    names.Add("Default");
    names.Add("My long layout for the weeks before the spring marathon in Hamburg");
    wxSingleChoiceDialog dialog(&session.Frame(), "Select a perspective", "Perspectives", names);
    // The fitting works before the dialog is shown, so the width can be measured without opening
    // it.
    FitListToNames(dialog);
    wxListBoxBase* list = nullptr;
    // The dialog has no accessor for its list, so the first child that is a list box is taken.
    for (wxWindow* child : dialog.GetChildren())
        if (!list)
            list = dynamic_cast<wxListBoxBase*>(child);
    ASSERT_NE(list, nullptr);
    // Strictly wider than the text, because the list's border takes some of the width as well.
    EXPECT_GT(list->GetSize().x, list->GetTextExtent(names[1]).x);

    // The six built-in names stand one under the other, all in view.
    wxArrayString builtInNames;
    for (const wxString& name : Names(Seam(session.App()).GetLayouts()))
        builtInNames.Add(name);
    wxSingleChoiceDialog builtIn(&session.Frame(), "Select a perspective", "Perspectives",
                                 builtInNames);
    FitListToNames(builtIn);
    // Show and not ShowModal, which would wait for an answer nobody gives.
    builtIn.Show();
    wxListBox* shownNames = nullptr;
    for (wxWindow* child : builtIn.GetChildren())
        if (!shownNames)
            shownNames = dynamic_cast<wxListBox*>(child);
    ASSERT_NE(shownNames, nullptr);
    ASSERT_EQ(shownNames->GetCount(), 6u);
    // The result is not looked at: after five seconds without the list on screen, the next check
    // decides.
    WaitFor([&] { return shownNames->IsShownOnScreen(); });
    EXPECT_GE(shownNames->GetCountPerPage(), 6) << "every name in view";
    builtIn.Hide();
}

TEST(Layouts, HelpTreeAndFloatingHelpFit)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    // The window is fetched before the help command runs, to see that the book's records are still
    // empty then.
    wxHtmlHelpWindow* help = Seam(session.App()).GetPanes().Get<wxHtmlHelpWindow>(PaneName::Help);
    EXPECT_TRUE(help->GetData()->GetBookRecArray().empty()) << "a start does not read the book";
    session.Click(ID_HELP, wxEVT_MENU);
    wxTreeCtrl* tree = help->GetTreeCtrl();
    // Only the top entries are measured, that is the direct children of the root; deeper ones may
    // be wider than the tree.
    int widest = 0;
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = tree->GetRootItem();
    for (wxTreeItemId item = tree->GetFirstChild(root, cookie); item.IsOk();
         item = tree->GetNextChild(root, cookie))
        widest = std::max(widest, tree->GetTextExtent(tree->GetItemText(item)).x);
    ASSERT_GT(widest, 0) << "the book is loaded";
    // Two indents are allowed for the space left of the text. With a widest text of 180 pixels and
    // an indent of 16, the sash has to stand beyond 212.
    EXPECT_GT(help->GetSplitterWindow()->GetSashPosition(), widest + 2 * tree->GetIndent());

    // On the screen, below the menu bar of the main window.
    const wxRect area = wxGetClientDisplayRect();
    // The position is checked twice: here as the pane's stored values, below as the place where
    // the floating frame really is.
    const wxAuiPaneInfo& pane = session.Pane(PaneName::Help);
    const wxRect floating(pane.floating_pos, pane.floating_size);
    EXPECT_TRUE(area.Contains(floating));
    EXPECT_GT(floating.GetTop(), session.Frame().GetMenuBar()->GetScreenRect().GetBottom());
    // Only a floating pane has a frame; a docked one would give null here and fail before it is
    // used.
    ASSERT_NE(pane.frame, nullptr);
    EXPECT_GT(pane.frame->GetScreenPosition().y,
              session.Frame().GetMenuBar()->GetScreenRect().GetBottom());
}

// A marathon High plan, the widest table there is, started after an older version: the
// built-in layouts are made for the screen at this start. The plan was made long ago.
const char* MarathonHighUnrun()
{
    // Static, so that the text outlives the call and the returned pointer stays valid. The race
    // date is worked out from today, which keeps the race ten weeks ahead whenever the tests run.
    static const std::string text =
        "LastMajorVersion=1\nLastMinorVersion=7\nUsers=Default\n[Default]\nLevel=2\n"
        "Distance=3\nPlanMadeOn=2020-01-01\nRaceDate=" +
        (wxDateTime::Today() + wxDateSpan::Weeks(10)).FormatISODate().ToStdString() + "\n";
    return text.c_str();
}

// Starts the session from the marathon store above. The version in it is older than the program's,
// so the start makes the built-in layouts anew, with the widest table to find room for.
class BuiltInLayouts : public AppTest
{
protected:
    BuiltInLayouts() : AppTest(MarathonHighUnrun()) {}
};

// Whether every shown button in `window` lies inside the part of `pane` on screen.
void ExpectButtonsInside(wxWindow& window, const wxWindow& pane)
{
    // Taken from the pane and passed down unchanged, while the search goes into the children. A
    // button inside a scrolled area is thus held against what the pane shows, not against its own
    // parent.
    const wxRect visible = pane.GetScreenRect();
    for (wxWindow* child : window.GetChildren())
    {
        // A hidden child is skipped with all that is inside it.
        if (!child->IsShown())
            continue;
        if (auto* button = dynamic_cast<wxButton*>(child))
            EXPECT_TRUE(visible.Contains(button->GetScreenRect()))
                << button->GetLabelText() << " at " << button->GetScreenRect().y << ".."
                << button->GetScreenRect().GetBottom() << ", the pane ends at "
                << visible.GetBottom();
        ExpectButtonsInside(*child, pane);
    }
}

// Run once per screen size, each in a display of that size (STRIVORA_SCREEN=1280x800).
TEST_F(BuiltInLayouts, FitTheScreen)
{
    // The sizes asked for below depend on the display, so it is read first and, if the run names a
    // size, compared with it. Without the variable any display will do.
    const wxSize display = wxGetDisplaySize();
    if (const char* expected = std::getenv("STRIVORA_SCREEN"))
        ASSERT_EQ(wxString::Format("%dx%d", display.x, display.y), expected)
            << "the display is not the size this run is for";
    MyApp& app = session.App();
    wxAuiManager& manager = *app.GetAuiManager();
    // The settings pane in the default layout keeps its full height (its controls would clip):
    // below 1000 pixels the table keeps eight rows or more there (8 at 1366 x 768, 9 at
    // 1280 x 800), ten in every other layout and size.
    struct Row
    {
        const char* layout;
        // The least number of whole table rows; 0 means that the layout shows no table to measure.
        int rows;
    };
    // The runs layout has no table (0 rows asked of it).
    const Row rows[] = {{"Create", 10},
                        {"Training", 10},
                        {"Default", display.y >= 1000 ? 10 : 8},
                        {"Runs", 0}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.layout);
        manager.LoadPerspective(Seam(app).GetLayouts().perspectives[row.layout], true);
        manager.Update();
        // Panes get their final sizes through events, so these are handled before anything is
        // measured.
        wxYield();
        auto& table = *Seam(app).GetPanes().Get<TrainingProgramGrid>(PaneName::TrainingTable);
        const int rowsShown =
            (table.GetClientSize().y - table.GetColLabelSize()) / table.GetDefaultRowSize();
        if (row.rows > 0)
            EXPECT_GE(rowsShown, row.rows);

        // No pane covers another, and each lies inside the window.
        const wxRect client(wxPoint(0, 0), session.Frame().GetClientSize());
        // Docked panes only: a floating one has a frame of its own and may lie over the others.
        std::vector<std::pair<wxString, wxRect>> shown;
        for (size_t i = 0; i < manager.GetAllPanes().size(); ++i)
        {
            const wxAuiPaneInfo& pane = manager.GetAllPanes()[i];
            if (pane.IsShown() && pane.IsDocked())
                shown.emplace_back(pane.name, pane.rect);
        }
        for (size_t i = 0; i < shown.size(); ++i)
        {
            EXPECT_TRUE(client.Contains(shown[i].second)) << shown[i].first;
            // Starts after i, so that each pair is compared once and no pane with itself; four
            // panes give six pairs.
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].second.Intersects(shown[j].second))
                    << shown[i].first << " and " << shown[j].first;
        }

        // What a pane is shown for is in view: the zones' pulse and pace columns whole,
        // the day's training with every section, four weeks of the calendar.
        wxTheApp->ProcessPendingEvents();
        // Made does not build anything and may give null. The checks that follow apply only to
        // panes which this layout has built and shows.
        auto* zonesPane = Seam(app).GetPanes().Made<ZonesPane>(PaneName::Zones);
        ZoneGrid* zones = zonesPane ? &zonesPane->Grid() : nullptr;
        if (zones && zones->IsShownOnScreen())
            EXPECT_LE(zones->GetRowLabelSize() +
                          zones->CellToRect(1, ZoneGrid::MaxPaceColumn).GetRight(),
                      zones->GetClientSize().x);
        auto* today = Seam(app).GetPanes().Made<TodayPane>(PaneName::Today);
        if (today && today->IsShownOnScreen())
        {
            TodayControl& training = today->GetTraining();
            const int lastRow = training.GetNumberRows() - 1;
            // Cell rectangles start below the column labels, while the client height includes
            // them, so the height of the labels is added. The zones above get the same treatment
            // with the width of the row labels.
            EXPECT_LE(training.CellToRect(lastRow, 0).GetBottom() + training.GetColLabelSize(),
                      training.GetClientSize().y)
                << "row " << lastRow << " is out of view";
        }
        auto* calendar = Seam(app).GetPanes().Made<MonthCalendar>(PaneName::Calendar);
        if (calendar && calendar->IsShownOnScreen())
            EXPECT_GE(calendar->GetGrid().RowsShown(), 4);
        if (today && today->IsShownOnScreen())
        {
            // The log buttons and the proposal's stay in the pane on a day with the most
            // sections there are: the sections scroll instead. The plan's first training
            // was run, nothing since: the log proposes a change.
            LogEntry first;
            // The plan's first training counts as run for half an hour; the proposals appear only
            // with something in the log.
            first.day = CurrentPlan().weeks.front().trainings.front().date.GetDateOnly();
            first.status = LogStatus::Extra;
            first.durationSeconds = 30 * 60;
            ASSERT_TRUE(Seam(app).GetRunnerLog().Save(first));
            // The pane learns of the saved run through events, so its proposals are checked after
            // these are handled.
            wxYield();
            ASSERT_TRUE(today->GetProposals().IsShown());
            // Looks for the training with the most sections. Types outside the table are passed
            // over before it is indexed, and the strict comparison keeps the first of equals:
            // counts of 3, 5 and 5 choose the second.
            const Training* longest = nullptr;
            size_t most = 0;
            for (const Week& week : CurrentPlan().weeks)
                for (const Training& training : week.trainings)
                    if (const Intensity* workout =
                            IsTrainingType(training.type)
                                ? TrainingTypes()[training.type].GetLevel(training.level)
                                : nullptr;
                        workout && workout->sections.size() > most)
                    {
                        most = workout->sections.size();
                        longest = &training;
                    }
            ASSERT_NE(longest, nullptr);
            app.SelectDate(longest->date);
            wxYield();
            const wxWindow& pane = *session.Pane(PaneName::Today).window;
            ExpectButtonsInside(*today, pane);
            const TodayControl& training = today->GetTraining();
            // Five fixed rows and one for each section: a day with 6 sections has 11 rows. A
            // different count would mean that another day is shown.
            EXPECT_EQ(training.GetNumberRows(), 5 + static_cast<int>(most)) << "the day shown";
            // Row 8 has to begin above the lower edge, or the last row when the day is shorter:
            // with 7 rows in all, row 6 is tested.
            EXPECT_GT(training.GetClientSize().y,
                      training.CellToRect(std::min<int>(8, training.GetNumberRows() - 1), 0)
                          .GetTop())
                << "four sections in view";
            // Back to today, so that the next layout is measured with the same day as this one.
            app.SelectDate(wxDateTime::Today());
        }
        // The totals' table whole in width, and room for its chart's bars beside it.
        auto* totals = Seam(app).GetPanes().Made<TotalsPane>(PaneName::Totals);
        if (totals && totals->IsShownOnScreen())
        {
            // The client width is held against all columns and the row labels, so nothing of the
            // table needs scrolling sideways.
            EXPECT_GE(totals->GetGrid().GetClientSize().x, ColumnsWidth(totals->GetGrid()));
            EXPECT_GE(totals->GetChart().GetSize().x, totals->GetChart().GetMinSize().x);
        }
    }
}

// A store of this version whose layouts are gone: the start makes the built-in ones again
// instead of leaving the panes as first docked, where the table may get no room at all.
const char* ThisVersionOnly()
{
    // The version comes from the program's own constants, so the store does not turn into an older
    // version's when they are raised.
    static const std::string text = "LastMajorVersion=" + std::to_string(MyApp::versionMajor) +
                                    "\nLastMinorVersion=" + std::to_string(MyApp::versionMinor) +
                                    "\n";
    return text.c_str();
}

// Starts the session from a store that names the current version and holds no layout at all.
class LostLayouts : public AppTest
{
protected:
    LostLayouts() : AppTest(ThisVersionOnly()) {}
};

TEST_F(LostLayouts, AreMadeAgainAtStart)
{
    MyApp& app = session.App();
    // Looked up with count, since indexing the map would add a missing name and hide the loss.
    for (const char* name : {"Default", "Create", "Training", "Runs", "Calculator", "Help"})
        EXPECT_EQ(Seam(app).GetLayouts().perspectives.count(name), 1u) << name;
    auto& table = *Seam(app).GetPanes().Get<TrainingProgramGrid>(PaneName::TrainingTable);
    EXPECT_TRUE(table.IsShownOnScreen());
    // The same measure of whole rows as for the built-in layouts, with the least number any of
    // those with a table is held to.
    EXPECT_GE((table.GetClientSize().y - table.GetColLabelSize()) / table.GetDefaultRowSize(), 8);
}

// The store's line of key `key`, replaced by `value`, or added when it has none.
wxString WithStoreLine(const wxString& store, const wxString& key, const wxString& value)
{
    wxString result;
    bool replaced = false;
    // The second character switches off escaping; with the default, backslashes within values
    // would be changed when the text is split.
    for (const wxString& line : wxSplit(store, '\n', '\0'))
    {
        // The equals sign belongs to the comparison: without it PerspectiveCode1 would also match
        // the line of PerspectiveCode10.
        if (line.StartsWith(key + "="))
        {
            // An empty value drops the line, but it still counts as replaced, so the key is not
            // added again below.
            if (!value.empty())
                result << key << "=" << value << "\n";
            replaced = true;
        }
        else if (!line.empty())
            result << line << "\n";
    }
    // A new line goes to the top of the text, because a key after a group heading such as
    // [Default] would belong to that group.
    if (!replaced && !value.empty())
        result = key + "=" + value + "\n" + result;
    return result;
}

// Writes one store with a changed Training layout several times, each time claiming another screen
// size. The start may replace the layouts only when that screen was wider or higher than this one.
TEST(LayoutsOfAnotherScreen, AreMadeAgainForASmallerScreenOnly)
{
    // The layouts a first start makes for this screen; the Training layout is then changed
    // (to the Calculator's arrangement), as a runner might have.
    TestHome::UseFresh();
    TestHome::WriteStore(ThisVersionOnly());
    wxString training;
    wxString calculator;
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        // Both texts are kept: the first is what a remade Training must equal, the second what the
        // changed one must still be.
        training = Seam(session.App()).GetLayouts().perspectives["Training"];
        calculator = Seam(session.App()).GetLayouts().perspectives["Calculator"];
        session.Stop();
    }
    // The area without the desktop's own bars, which is what the store's entry is compared with.
    const wxSize here = wxGetClientDisplayRect().GetSize();
    const wxString hereText = wxString::Format("%dx%d", here.x, here.y);
    wxString made = TestHome::ReadStore();
    EXPECT_TRUE(made.Contains("LayoutScreen=" + hereText + "\n")) << made;
    // Layouts are stored under numbers, so the one of Training has to be found first. Six names in
    // alphabetical order put it at 5, within the eight tried.
    int trainingNumber = -1;
    for (int i = 0; i < 8 && trainingNumber < 0; ++i)
        if (made.Contains(wxString::Format("PerspectiveName%d=Training\n", i)))
            trainingNumber = i;
    ASSERT_GE(trainingNumber, 0);
    // From here on Training holds the Calculator's arrangement, in which the table is hidden.
    made = WithStoreLine(made, wxString::Format("PerspectiveCode%d", trainingNumber), calculator);
    made = WithStoreLine(made, "LastPerspective", "Training");

    struct Case
    {
        const char* what;
        // The size the store claims its layouts were made for; an empty text removes the entry.
        wxString screen;
        // Whether the start is expected to replace the changed layout by the built-in one.
        bool madeAgain;
    };
    // The second case is larger in height alone: on 1600x1100 it claims 1600x2200. One side that
    // no longer fits is enough.
    const Case cases[] = {
        {"a larger screen's", "4000x3000", true},
        {"a higher one's", wxString::Format("%dx%d", here.x, here.y * 2), true},
        {"this screen's", hereText, false},
        {"a smaller screen's", "800x600", false},
        {"not known (an earlier version's)", "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts again from the same prepared text, because the session before it has
        // written the store.
        TestHome::WriteStore(WithStoreLine(made, "LayoutScreen", c.screen));
        AppSession session;
        ASSERT_TRUE(session.Start());
        EXPECT_EQ(Seam(session.App()).GetLayouts().perspectives["Training"],
                  c.madeAgain ? training : calculator);
        // The runner's table is on the screen whatever the layouts were made for.
        if (c.madeAgain)
            EXPECT_TRUE(Seam(session.App())
                            .GetPanes()
                            .Get<TrainingProgramGrid>(PaneName::TrainingTable)
                            ->IsShownOnScreen());
        session.Stop();
        const wxString kept = TestHome::ReadStore();
        // The stored size follows the layouts. Remade ones, and those without a known size, get
        // this screen's; kept ones keep theirs, so 800x600 stays although the program ran on a
        // larger screen.
        EXPECT_TRUE(kept.Contains(
            "LayoutScreen=" + (c.madeAgain || c.screen.empty() ? hereText : c.screen) + "\n"))
            << kept;
    }
}

// Measures chosen panes at two fixed window sizes. The test above asks how the layouts fit a
// display, this one whether tables and settings can be read without scrolling sideways.
TEST_F(BuiltInLayouts, ShowWhatTheRunnerNeeds)
{
    // The test script's display; other sizes have a test of their own.
    const wxRect area = wxGetClientDisplayRect();
    // The largest window below is 1600 wide, so a narrower display would make the results
    // meaningless; the test stops here instead.
    ASSERT_GE(area.width, 1600);
    ASSERT_GE(area.height, 1100);
    MyApp& app = session.App();
    struct Row
    {
        const char* layout;
        wxSize frame;
        // The flags say which panes have to be wide enough in this layout and size. False means
        // not measured, not that the pane is hidden.
        bool table;
        bool zones;
        bool weekDays;
        bool settings;
    };
    const Row rows[] = {
        {"Create", wxSize(1600, 1170), true, true, true, true},
        {"Training", wxSize(1600, 1170), true, true, false, false},
        // The calculator shares the zones' row: the zone pane scrolls to its last columns.
        {"Default", wxSize(1600, 1170), true, false, true, true},
        {"Create", wxSize(1024, 740), true, false, false, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(wxString::Format("%s at %d x %d", row.layout, row.frame.x, row.frame.y));
        // A maximized window would not take the size set next.
        session.Frame().Maximize(false);
        session.Frame().SetSize(row.frame);
        app.GetAuiManager()->LoadPerspective(Seam(app).GetLayouts().perspectives[row.layout], true);
        app.GetAuiManager()->Update();
        wxYield();
        TrainingProgramGrid& table =
            *Seam(app).GetPanes().Get<TrainingProgramGrid>(PaneName::TrainingTable);
        if (row.table)
        {
            // Every column, or at least date, training, level and the first part on a small
            // screen.
            const bool small = row.frame.x < 1600;
            // The five first columns on a small window, all of them otherwise, in both cases with
            // the row labels.
            EXPECT_GE(table.GetClientSize().x, ColumnsWidth(table, small ? 5 : -1));
            EXPECT_GT(table.GetClientSize().y, 3 * table.GetDefaultRowSize());
        }
        if (row.zones)
        {
            ZoneGrid& zones = Seam(app).GetPanes().Get<ZonesPane>(PaneName::Zones)->Grid();
            EXPECT_GE(zones.GetClientSize().x, ColumnsWidth(zones));
        }
        if (row.weekDays)
        {
            // The grid gives the width that is needed, but the pane around it is measured, since
            // that is what the layout sizes.
            wxGrid& days = *Seam(app).GetPanes().Get<WeekDay>(PaneName::WeekDay)->grid;
            EXPECT_GE(Seam(app).GetPanes().Get<WeekDay>(PaneName::WeekDay)->GetClientSize().x,
                      ColumnsWidth(days));
        }
        if (row.settings)
        {
            wxWindow& settings =
                *Seam(app).GetPanes().Get<CreateTrainingProgramDialog>(PaneName::Settings);
            // The settings are controls and not a grid, so their best size in both directions is
            // the measure.
            EXPECT_GE(settings.GetSize().x, settings.GetBestSize().x);
            EXPECT_GE(settings.GetSize().y, settings.GetBestSize().y);
        }
    }
}

// Checks that a hidden pane stays an empty holder until a layout shows it, and that its content
// then matches what happened in the meantime.
TEST(Layouts, HiddenPanesAreMadeWhenFirstShown)
{
    TestHome::UseFresh();
    {
        // The first start builds the layouts from every pane's size.
        AppSession session;
        // This start is run only to get it out of the way: it makes all the panes, so only a
        // second one can show which are left unmade.
        ASSERT_TRUE(session.Start());
    }
    AppSession session;
    ASSERT_TRUE(session.Start());
    MyApp& app = session.App();
    ASSERT_EQ(Seam(app).GetLayouts().currentPerspective, "Create");
    // False both for a pane without a deferred holder and for a holder whose content is still
    // missing.
    auto made = [&session](const char* name)
    {
        auto* pane = dynamic_cast<DeferredPane*>(session.Pane(name).window);
        return pane && pane->MadeContent() != nullptr;
    };
    namespace P = PaneName;
    for (const char* name : {P::Calculator, P::Today, P::TrainingType, P::WeeklyLoad, P::Help})
        EXPECT_FALSE(made(name)) << name << " is hidden in \"Create\"";

    // A day chosen while the today view does not exist is the day it shows once made.
    const wxDateTime chosen = app.GetPlan()->weeks[3].trainings[2].date;
    app.SelectDate(chosen);
    ScriptedDialogs answers;
    answers.chosenName = "Training";
    Seam(app).GetLayoutCommands().SetDialogs(answers.Make());
    session.Click(ID_LOAD_PERSPECTIVE, wxEVT_MENU);
    for (const char* name : {P::Today, P::TrainingType, P::WeeklyLoad})
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(made(name));
        // A plain cast is enough, since the check before it has found the holder by its real type.
        const wxWindow* content =
            static_cast<DeferredPane*>(session.Pane(name).window)->MadeContent();
        EXPECT_TRUE(content->IsShownOnScreen());
        // Content made late also has to be laid out; a window left at its initial size would stay
        // below these limits.
        EXPECT_GT(content->GetSize().x, 100);
        EXPECT_GT(content->GetSize().y, 50);
    }
    // The Training layout does not show these two, so loading it must not have made them.
    EXPECT_FALSE(made(P::Calculator));
    EXPECT_FALSE(made(P::Help));
    EXPECT_TRUE(Seam(app).GetPanes()
                    .Get<TodayPane>(PaneName::Today)
                    ->GetTraining()
                    .GetCellValue(0, 0)
                    .EndsWith(chosen.FormatISODate()))
        << Seam(app).GetPanes().Get<TodayPane>(PaneName::Today)->GetTraining().GetCellValue(0, 0);
}

// Counts how often the runs list reads the whole log. It should do so once when shown, not for a
// run logged while visible, and once more after changes made while it was hidden.
TEST(Layouts, AHiddenRunsListReadsNothingUntilShown)
{
    TestHome::UseFresh();
    const auto run = [](const char* day)
    {
        LogEntry entry;
        entry.day.ParseISODate(day);
        entry.status = LogStatus::Extra;
        entry.durationSeconds = 1800;
        entry.distanceMetres = 6000;
        return entry;
    };
    {
        // The first start makes every pane, to build the layouts from their sizes; the runs
        // list, hidden in "Create", reads neither the log opened at start nor runs logged.
        AppSession session;
        ASSERT_TRUE(session.Start());
        MyApp& app = session.App();
        // Made rather than Get, so that the question itself does not build the pane.
        auto* runs = Seam(app).GetPanes().Made<RunsPane>(PaneName::Runs);
        ASSERT_TRUE(runs);
        ASSERT_FALSE(session.Pane(PaneName::Runs).IsShown());
        // Three runs in the log, which the second session finds again.
        for (const char* day : {"2025-05-01", "2025-05-03", "2025-05-05"})
            ASSERT_TRUE(Seam(app).GetRunnerLog().Save(run(day)));
        wxYield();
        EXPECT_EQ(runs->FillCount(), 0);
    }
    AppSession session;
    ASSERT_TRUE(session.Start());
    MyApp& app = session.App();
    wxYield();
    EXPECT_EQ(Seam(app).GetPanes().Made(PaneName::Runs), nullptr)
        << "a later start does not make it";

    ScriptedDialogs answers;
    answers.chosenName = "Runs";
    // The answers are read at the click, so the later changes of the chosen name need no new Make.
    Seam(app).GetLayoutCommands().SetDialogs(answers.Make());
    session.Click(ID_LOAD_PERSPECTIVE, wxEVT_MENU);
    auto* runs = Seam(app).GetPanes().Made<RunsPane>(PaneName::Runs);
    ASSERT_TRUE(runs);
    EXPECT_EQ(runs->FillCount(), 1) << "read once it is shown";
    ASSERT_TRUE(Seam(app).GetRunnerLog().Save(run("2025-05-07")));
    EXPECT_EQ(runs->FillCount(), 1) << "a run logged is a row added";
    // Three runs from the first session and the one just saved. The newest stands in the first
    // row, as the next check shows.
    EXPECT_EQ(runs->GetShownRows().size(), 4u);
    EXPECT_EQ(runs->GetGrid().GetCellValue(0, 0), "2025-05-07");

    // Hidden again by another layout, it waits; shown, it catches up once.
    answers.chosenName = "Create";
    // The pane is hidden but still exists, so the pointer to it stays valid for the counts below.
    session.Click(ID_LOAD_PERSPECTIVE, wxEVT_MENU);
    ASSERT_TRUE(Seam(app).GetRunnerLog().Save(run("2025-05-09")));
    // The run saved while hidden has not been read yet; the count still is that of the first
    // showing.
    EXPECT_EQ(runs->FillCount(), 1);
    answers.chosenName = "Runs";
    session.Click(ID_LOAD_PERSPECTIVE, wxEVT_MENU);
    // One more reading covers the missed run, which makes five rows.
    EXPECT_EQ(runs->FillCount(), 2);
    EXPECT_EQ(runs->GetShownRows().size(), 5u);
}

// The web view is expensive to start, so it must not exist while the book pane is hidden and has
// to appear soon after the Help layout shows it.
TEST(Layouts, BookPageStartsOnlyWhenShown)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    MyApp& app = session.App();
    ASSERT_FALSE(session.Pane(PaneName::Book).IsShown());
    wxYield();
    EXPECT_EQ(Seam(app).GetPanes().Get<BookPane>(PaneName::Book)->GetPageView(), nullptr)
        << "no web engine for a hidden pane";
    EXPECT_EQ(session.Pane(PaneName::Book).min_size, wxSize(256, 256));

    app.GetAuiManager()->LoadPerspective(Seam(app).GetLayouts().perspectives["Help"], true);
    app.GetAuiManager()->Update();
    wxStopWatch watch;
    // Repaints and handles events until the view is there, for five seconds at most. Running out
    // of time does not fail here but at the check after the loop.
    while (!Seam(app).GetPanes().Get<BookPane>(PaneName::Book)->GetPageView() && watch.Time() < 5000)
    {
        session.Frame().Refresh();
        session.Frame().Update();
        wxYield();
    }
    // Stops the test if there is no view, because the lines after it use the pointer.
    ASSERT_NE(Seam(app).GetPanes().Get<BookPane>(PaneName::Book)->GetPageView(), nullptr);
    EXPECT_TRUE(Seam(app).GetPanes().Get<BookPane>(PaneName::Book)->GetPageView()->IsShownOnScreen());
    // The web engine is there on the test machines: the module was found and opened.
    EXPECT_TRUE(wxString(Seam(app).GetPanes()
                             .Get<BookPane>(PaneName::Book)
                             ->GetPageView()
                             ->GetClassInfo()
                             ->GetClassName())
                    .StartsWith("wxWebView"))
        << Seam(app).GetPanes()
               .Get<BookPane>(PaneName::Book)
               ->GetPageView()
               ->GetClassInfo()
               ->GetClassName();
}
