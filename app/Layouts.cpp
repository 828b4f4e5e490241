#include "app/Layouts.h"

#include "app/PaneNames.h"
#include "user/LayoutText.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <algorithm>

int Layouts::Read(SettingsFile& settings)
{
    perspectives.clear();
    // Every stored layout is read, not only the first five: a sixth saved layout must not
    // disappear at the next start.
    int damaged = 0;
    int i = 0;
    for (;; ++i)
    {
        const wxString name = settings.ReadPerspectiveName(i);
        const wxString text = settings.ReadPerspectiveCode(i);
        if (name.empty() || text.empty())
            break;
        if (IsReadableLayout(text))
            perspectives[name] = text;
        else
            ++damaged;
    }
    highestStored = i - 1;
    generation = settings.ReadLayoutGeneration();
    const auto [width, height] = settings.ReadLayoutScreen();
    screen = wxSize(width, height);
    currentPerspective = settings.ReadLastPerspective();
    exitLayout = settings.ReadExitLayout();
    if (!exitLayout.empty() && !IsReadableLayout(exitLayout))
    {
        exitLayout.clear();
        ++damaged;
    }
    return damaged;
}

void Layouts::WritePerspectives(SettingsFile& settings)
{
    int i = 0;
    bool currentKept = false;
    for (const auto& [name, text] : perspectives)
    {
        settings.WritePerspective(i, name, text);
        currentKept = currentKept || name == currentPerspective;
        ++i;
    }
    const int count = i;
    for (int stale = count; stale <= std::max(highestStored, 4); ++stale)
        settings.DeletePerspective(stale);
    highestStored = count - 1;
    if (!currentKept)
        currentPerspective.clear();
    settings.WriteLastPerspective(currentPerspective);
    settings.WriteExitLayout(exitLayout);
    settings.WriteLayoutGeneration(generation);
    settings.WriteLayoutScreen(screen.x, screen.y);
}

bool Layouts::MadeForLargerScreen(const wxSize& area) const
{
    // A few per cent less (another panel, another theme's title bar) still fits.
    const auto smaller = [](int now, int then) { return now > 0 && now * 100 < then * 95; };
    return smaller(area.x, screen.x) || smaller(area.y, screen.y);
}

namespace
{
// The docking manager keeps the size each dock had in the layout shown last; a built-in
// layout leaves its docks out, so they take the best sizes of the panes they show.
wxString WithoutDockSizes(const wxString& perspective)
{
    wxString kept;
    wxStringTokenizer parts(perspective, "|", wxTOKEN_RET_EMPTY_ALL);
    while (parts.HasMoreTokens())
    {
        const wxString part = parts.GetNextToken();
        if (!part.StartsWith("dock_size("))
            kept << part << (parts.HasMoreTokens() ? "|" : "");
    }
    return kept;
}
} // namespace

namespace
{
// The rows of panes above and below the table give up height, in proportion to what they ask
// for, until the table has `tableHeight`. A row with a pane of fixed height (its least size
// is its best) keeps it, and no pane goes below a few lines: when even that leaves the table
// too little, the rows farthest from the table are left out, bottom ones first.
struct RowsAroundTable
{
    /// Height the flexible rows may have, what they ask for, and the least they can read in.
    int room = 0;
    int flexibleHeight = 0;
    int leastHeight = 0;
    int flexibleRows = 0;
    /// The outermost flexible row (layer, direction); a bottom row before a top row.
    std::pair<int, int> outermost{-1, 0};
};

bool InRow(const wxAuiPaneInfo& pane)
{
    return pane.IsShown() && pane.IsDocked() &&
           (pane.dock_direction == wxAUI_DOCK_TOP || pane.dock_direction == wxAUI_DOCK_BOTTOM);
}

// The least height of a flexible row: a few lines under its caption.
int RowFloor(wxAuiManager& manager)
{
    return 5 * manager.GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
}

// The least height a pane reads in: a few lines, or what its content needs at least (the
// calendar's four weeks).
int LeastHeight(wxAuiManager& manager, const wxAuiPaneInfo& pane)
{
    return std::max(RowFloor(manager), pane.min_size.y);
}

// A row with a pane of fixed height (its least size is its best) keeps that height.
bool IsFixed(const wxAuiPaneInfo& pane)
{
    return pane.min_size.y > 0 && pane.min_size.y >= pane.best_size.y;
}

RowsAroundTable MeasureRows(wxAuiManager& manager, int clientHeight, int tableHeight,
                            std::map<std::pair<int, int>, bool>& fixedRows)
{
    wxAuiDockArt& art = *manager.GetArtProvider();
    const int chromePerRow =
        art.GetMetric(wxAUI_DOCKART_CAPTION_SIZE) + art.GetMetric(wxAUI_DOCKART_SASH_SIZE);
    std::map<std::pair<int, int>, int> heights;
    std::map<std::pair<int, int>, int> leastHeights;
    fixedRows.clear();
    wxAuiPaneInfoArray& all = manager.GetAllPanes();
    for (size_t i = 0; i < all.size(); ++i)
    {
        const wxAuiPaneInfo& pane = all[i];
        if (!InRow(pane))
            continue;
        const std::pair<int, int> place{pane.dock_layer, pane.dock_direction};
        heights[place] = std::max(heights[place], std::max(pane.best_size.y, pane.min_size.y));
        leastHeights[place] = std::max(leastHeights[place], LeastHeight(manager, pane));
        fixedRows[place] = fixedRows[place] || IsFixed(pane);
    }
    RowsAroundTable rows;
    int fixedHeight = 0;
    for (const auto& [place, height] : heights)
    {
        if (fixedRows[place])
        {
            fixedHeight += height;
            continue;
        }
        rows.flexibleHeight += height;
        rows.leastHeight += leastHeights[place];
        ++rows.flexibleRows;
        if (place.first > rows.outermost.first ||
            (place.first == rows.outermost.first && place.second == wxAUI_DOCK_BOTTOM))
            rows.outermost = place;
    }
    const int chrome = static_cast<int>(heights.size() + 1) * chromePerRow;
    rows.room = clientHeight - tableHeight - chrome - fixedHeight;
    return rows;
}

// Whether the table keeps `tableHeight` with every row shown, flexible rows squeezed.
bool RowsFitAroundTable(wxAuiManager& manager, int clientHeight, int tableHeight)
{
    std::map<std::pair<int, int>, bool> fixedRows;
    const RowsAroundTable rows = MeasureRows(manager, clientHeight, tableHeight, fixedRows);
    return rows.flexibleHeight <= rows.room || rows.room >= rows.leastHeight;
}

// The rows of panes above and below the table give up height, in proportion to what they ask
// for beyond their least, until the table has `tableHeight`. Fixed rows keep theirs, and no
// pane goes below its least height: when even that leaves the table too little, the rows
// farthest from the table are left out, bottom ones first.
void FitRowsAroundTable(wxAuiManager& manager, int clientHeight, int tableHeight)
{
    wxAuiPaneInfoArray& all = manager.GetAllPanes();
    for (;;)
    {
        std::map<std::pair<int, int>, bool> fixedRows;
        const RowsAroundTable rows = MeasureRows(manager, clientHeight, tableHeight, fixedRows);
        if (rows.flexibleRows == 0 || rows.flexibleHeight <= rows.room)
            return;
        const bool squeezed = rows.room >= rows.leastHeight;
        for (size_t i = 0; i < all.size(); ++i)
        {
            wxAuiPaneInfo& pane = all[i];
            const std::pair<int, int> place{pane.dock_layer, pane.dock_direction};
            if (!InRow(pane) || fixedRows[place])
                continue;
            if (!squeezed)
            {
                if (place == rows.outermost)
                    pane.Hide();
                continue;
            }
            const int least = LeastHeight(manager, pane);
            const int above = rows.flexibleHeight - rows.leastHeight;
            const double share =
                above > 0 ? static_cast<double>(rows.room - rows.leastHeight) / above : 0;
            pane.best_size.y =
                std::max(least, least + static_cast<int>((pane.best_size.y - least) * share));
        }
        if (squeezed)
            return;
    }
}

// A row of panes above or below the table gives each pane at least its least width (the zone
// pane's numbers, the settings' controls): where they do not fit side by side, the panes
// last in the row are left out. Where the row's shares would give a pane less than its least,
// what the row has beyond the least widths is shared in proportion to what each pane asks
// for beyond its own.
void FitRowWidths(wxAuiManager& manager, int clientWidth)
{
    std::map<std::pair<int, int>, std::vector<wxAuiPaneInfo*>> rows;
    wxAuiPaneInfoArray& all = manager.GetAllPanes();
    for (size_t i = 0; i < all.size(); ++i)
        if (InRow(all[i]))
            rows[{all[i].dock_layer, all[i].dock_direction}].push_back(&all[i]);
    for (auto& [place, row] : rows)
    {
        std::sort(row.begin(), row.end(),
                  [](const wxAuiPaneInfo* a, const wxAuiPaneInfo* b)
                  { return a->dock_pos < b->dock_pos; });
        const auto least = [](const wxAuiPaneInfo* pane) { return std::max(pane->min_size.x, 0); };
        int leastWidth = 0;
        for (const wxAuiPaneInfo* pane : row)
            leastWidth += least(pane);
        while (row.size() > 1 && leastWidth > clientWidth)
        {
            leastWidth -= least(row.back());
            row.back()->Hide();
            row.pop_back();
        }
        double proportions = 0;
        for (const wxAuiPaneInfo* pane : row)
            proportions += std::max(pane->dock_proportion, 1);
        const bool shared = std::all_of(row.begin(), row.end(),
                                        [&](const wxAuiPaneInfo* pane)
                                        {
                                            return clientWidth * std::max(pane->dock_proportion, 1) /
                                                       proportions >=
                                                   least(pane);
                                        });
        if (shared)
            continue;
        int beyond = 0;
        for (const wxAuiPaneInfo* pane : row)
            beyond += std::max(pane->best_size.x - least(pane), 0);
        const double share =
            beyond > 0 ? std::min(1.0, double(clientWidth - leastWidth) / beyond) : 0;
        for (wxAuiPaneInfo* pane : row)
            pane->dock_proportion =
                std::max(1, least(pane) + static_cast<int>(
                                              std::max(pane->best_size.x - least(pane), 0) * share));
    }
}
} // namespace

bool Layouts::MendTable(wxAuiManager& manager, const wxSize& client, int leastTable,
                        int tableHeight)
{
    wxAuiPaneInfo& table = manager.GetPane(PaneName::TrainingTable);
    if (!table.IsOk() || !table.IsShown() || !table.IsDocked())
        return false;
    manager.Update();
    if (table.rect.height >= leastTable)
        return false;
    // The rows' stored heights go, and the panes' own sizes share what the table leaves.
    manager.LoadPerspective(WithoutDockSizes(manager.SavePerspective()), false);
    FitRowWidths(manager, client.x);
    FitRowsAroundTable(manager, client.y, tableHeight);
    manager.Update();
    return true;
}

const std::vector<const char*>& BuiltInLayoutNames()
{
    static const std::vector<const char*> names = {
        wxTRANSLATE("Default"),    wxTRANSLATE("Create"), wxTRANSLATE("Training"),
        wxTRANSLATE("Runs"),       wxTRANSLATE("Calculator"), wxTRANSLATE("Help")};
    return names;
}

void Layouts::BuildBuiltIn(wxAuiManager& manager, const std::vector<PaneRow>& panes,
                           const wxSize& weekDaySize, const wxSize& client, int tableHeight,
                           bool onlyNew)
{
    // The layouts of the first generation, kept (or missing) as the runner left them.
    const std::map<wxString, wxString> before = perspectives;
    const auto keepEarlier = [&]
    {
        if (!onlyNew)
            return;
        for (const char* name : {"Default", "Create", "Training", "Calculator", "Help"})
        {
            const auto kept = before.find(name);
            if (kept == before.end())
                perspectives.erase(name);
            else
                perspectives[name] = kept->second;
        }
    };
    const int clientHeight = client.y;
    auto pane = [&manager](const char* name) -> wxAuiPaneInfo& { return manager.GetPane(name); };
    // Each layout starts from the panes' own sizes, and so do the live panes afterwards.
    std::map<wxString, std::pair<wxSize, wxSize>> ownSizes;
    for (const PaneRow& entry : panes)
        ownSizes[entry.name] = {pane(entry.name).best_size, pane(entry.name).min_size};
    auto restoreSizes = [&]
    {
        for (const auto& [name, sizes] : ownSizes)
        {
            manager.GetPane(name).best_size = sizes.first;
            manager.GetPane(name).min_size = sizes.second;
        }
    };
    auto only = [&](BuiltInLayout layout)
    {
        restoreSizes();
        for (const PaneRow& entry : panes)
            pane(entry.name).Show((entry.layouts & layout) != 0);
    };
    auto save = [&](const char* name)
    {
        FitRowWidths(manager, client.x);
        FitRowsAroundTable(manager, clientHeight, tableHeight);
        perspectives[name] = manager.SavePerspective();
    };
    using namespace PaneName;

    // The panes as docked: settings and zones above the table, week days and calculator below
    // it, the weekly load at the bottom. When the settings and the calculator in rows of their
    // own leave the table too little, the calculator joins the settings' row: it is as high.
    only(InDefault);
    // The calendar shares the weekly load's row: the bars keep the larger part.
    pane(WeeklyLoad).dock_proportion = 60;
    pane(Calendar).dock_proportion = 40;
    if (!RowsFitAroundTable(manager, clientHeight, tableHeight))
        pane(Calculator).Top().Layer(1).Position(2);
    save("Default");

    pane(Calculator).Bottom().Layer(1).Position(1);

    only(InCreate);
    pane(WeekDay).BestSize(weekDaySize);
    save("Create");

    // The day's training and the zones above the table (the zones give way where both do
    // not fit), the catalogue of trainings below it.
    only(InTraining);
    pane(Today).Top().Layer(1).Position(0);
    pane(Zones).Top().Layer(1).Position(1);
    // The calendar beside the catalogue, a little less than half the width: the catalogue's
    // descriptions need more.
    pane(Calendar).Bottom().Layer(1).Position(1);
    pane(Calendar).dock_proportion = 45;
    pane(TrainingType).dock_proportion = 55;
    save("Training");
    pane(Calendar).Bottom().Layer(2).Position(1);

    // The runs list in the middle, the records at its right; fitness and form below, beside
    // the totals.
    only(InRuns);
    pane(Runs).Centre().Layer(0).Position(0);
    pane(Records).Right().Layer(1).Position(0);
    pane(Fitness).Bottom().Layer(1).Position(0);
    pane(Totals).Bottom().Layer(1).Position(1);
    pane(Fitness).dock_proportion = 45;
    pane(Totals).dock_proportion = 55;
    save("Runs");
    pane(Runs).Bottom().Layer(1).Position(3);

    only(InCalculator);
    pane(Calculator).Maximize();
    save("Calculator");
    pane(Calculator).Restore();

    only(InHelp);
    pane(Book).Right().Layer(1);
    pane(Help).Centre().Layer(0).DefaultPane();
    save("Help");
    restoreSizes();

    for (const char* name : BuiltInLayoutNames())
        perspectives[name] = WithoutDockSizes(perspectives[name]);
    keepEarlier();
    generation = CurrentGeneration;
}

const wxString* Layouts::RestoredText() const
{
    if (!exitLayout.empty())
        return &exitLayout;
    auto found = perspectives.find(currentPerspective);
    if (found == perspectives.end())
        found = perspectives.find("Create");
    return found == perspectives.end() ? nullptr : &found->second;
}

bool Layouts::RestoreCurrent(wxAuiManager& manager)
{
    if (perspectives.count(currentPerspective) == 0)
        currentPerspective = "Create";
    const wxString* text = RestoredText();
    if (!text)
        return false;
    manager.LoadPerspective(*text, true);
    return true;
}

std::optional<bool> Layouts::RestoredLayoutShows(wxAuiManager& manager, const wxString& pane) const
{
    const wxString* text = RestoredText();
    if (!text)
        return std::nullopt;
    // Loading a layout hides every pane it does not name.
    wxStringTokenizer parts(*text, "|");
    while (parts.HasMoreTokens())
    {
        const wxString part = parts.GetNextToken();
        if (!part.StartsWith("name="))
            continue;
        wxAuiPaneInfo info;
        manager.LoadPaneInfo(part, info);
        if (info.name == pane)
            return info.IsShown();
    }
    return false;
}

wxString Layouts::ProposedName() const
{
    return wxString::Format(_("Perspective %d"), static_cast<int>(perspectives.size()) + 1);
}
