/*
 * Fills a table to be read, not typed into, once in the constructor: one row per training type,
 * with its name as the label, its description as the only cell and its intensity colour behind the
 * text.
 */
#include "views/TrainingTypesGrid.h"

#include "views/ReadableSelection.h"
#include "model/TrainingType.h"
#include "views/Colours.h"

#include <wx/intl.h>

TrainingTypesGrid::TrainingTypesGrid(wxWindow* parent)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS),
      accessible(*this, _("Training types"))
{
    UseReadableSelection(*this);
    CreateGrid(TrainingTypeCount, 1);
    SetColLabelValue(0, _("Description"));
    const auto& catalogue = TrainingTypes();
    // The id is row number, catalogue index and colour index at once, so these must keep the same
    // order.
    for (int id = 0; id < TrainingTypeCount; ++id)
    {
        SetRowLabelValue(id, catalogue[id].name);
        SetCellValue(id, 0, catalogue[id].description);
        SetCellBackgroundColour(id, 0, ToColour(IntensityColours[TrainingTypeColourIndex[id]]));
    }
    for (int race = 14; race < TrainingTypeCount; ++race)
        SetRowSize(race, 0);
    AutoSize();
    // Type names are longer in some languages: the labels take what they need.
    SetRowLabelSize(wxGRID_AUTOSIZE);
    EnableEditing(false);
    accessible.Refresh();
}
