/*
 * Puts a drop-down of zone periods above a ZoneGrid and keeps the two in step. A choice by the
 * user goes through ShowChoice to the grid, while a change of settings or paces goes through
 * FillChoice, which rebuilds the list only if its texts differ. Without a history the drop-down is
 * hidden and the grid shows today's zones.
 */
#include "views/ZonesPane.h"

#include "model/IsoDate.h"
#include "views/ZoneGrid.h"

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

ZonesPane::ZonesPane(wxWindow* parent, RunnerData& runnerData)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ZonesPane"),
      data(runnerData)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    label = new wxStaticText(this, wxID_ANY, _("&Zones of:"));
    line->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(4));
    choice = new wxChoice(this, wxID_ANY);
    line->Add(choice, 0);
    sizer->Add(line, 0, wxALL, FromDIP(2));
    grid = new ZoneGrid(this, data);
    sizer->Add(grid, 1, wxEXPAND);
    SetSizer(sizer);
    FillChoice();

    choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ShowChoice(choice->GetSelection()); });
    // Registered after the grid's: the grid shows the data first, then the choice follows it.
    subscription = data.Subscribe(RunnerData::SettingsChanged | RunnerData::PacesChanged,
                                  [this](unsigned) { FillChoice(); });
}

// Index 0 or a negative one means today. With three history entries, index 1 shows entry 2, the
// latest, and index 3 shows entry 0.
void ZonesPane::ShowChoice(int index)
{
    const ZoneHistory& history = data.GetUser().zoneHistory;
    // The choice lists the latest first; the history keeps the earliest first.
    if (index <= 0 || static_cast<size_t>(index) > history.size())
        grid->ShowPeriod(std::nullopt);
    else
        grid->ShowPeriod(history.size() - static_cast<size_t>(index));
    if (choice->GetSelection() != index && index < static_cast<int>(choice->GetCount()))
        choice->SetSelection(index);
}

void ZonesPane::FillChoice()
{
    const ZoneHistory& history = data.GetUser().zoneHistory;
    wxArrayString items;
    if (!history.empty())
    {
        items.Add(wxString::Format(_("today's, since %s"), IsoDate(history.back().replacedOn)));
        // Each entry stores the day its zones were replaced, so a period starts on the previous
        // entry's day and ends the day before its own. Replacements on 1 March and 10 June give "1
        // March to 9 June", then an open-ended "until" item for entry 0.
        for (size_t i = history.size(); i-- > 0;)
        {
            const wxString last = IsoDate(history[i].replacedOn - wxDateSpan::Day());
            items.Add(i == 0 ? wxString::Format(_("until %s"), last)
                             : wxString::Format(_("%s to %s"), IsoDate(history[i - 1].replacedOn),
                                                last));
        }
    }
    const bool show = !history.empty();
    // Comparing first keeps the selected period when only a pace changed, since Set would drop the
    // selection.
    if (choice->GetStrings() != items)
    {
        // Another history (a change, another user): today's zones, which take typing.
        choice->Set(items);
        choice->SetSelection(show ? 0 : wxNOT_FOUND);
        grid->ShowPeriod(std::nullopt);
    }
    if (label->IsShown() != show)
    {
        label->Show(show);
        choice->Show(show);
        Layout();
    }
}
