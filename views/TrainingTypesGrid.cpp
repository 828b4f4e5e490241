#include "views/TrainingTypesGrid.h"

#include "model/TrainingType.h"
#include "views/Colours.h"

#include <wx/intl.h>

wxGrid* CreateTrainingTypesGrid(wxWindow* parent)
{
    auto* grid = new wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    grid->CreateGrid(TrainingTypeCount, 1);
    grid->SetColLabelValue(0, _("Description"));
    const auto& catalogue = TrainingTypes();
    for (int id = 0; id < TrainingTypeCount; ++id)
    {
        grid->SetRowLabelValue(id, catalogue[id].name);
        grid->SetCellValue(id, 0, catalogue[id].description);
        grid->SetCellBackgroundColour(id, 0,
                                      ToColour(IntensityColours[TrainingTypeColourIndex[id]]));
    }
    for (int race = 14; race < TrainingTypeCount; ++race)
        grid->SetRowSize(race, 0);
    grid->AutoSize();
    // Type names are longer in some languages: the labels take what they need.
    grid->SetRowLabelSize(wxGRID_AUTOSIZE);
    return grid;
}
