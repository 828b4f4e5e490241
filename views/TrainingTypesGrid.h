#pragma once

#include "views/AccessibleTable.h"

#include <wx/grid.h>

/// The catalogue of training types with their descriptions, coloured by intensity class.
/// The four race types are kept but hidden.
class TrainingTypesGrid : public wxGrid
{
public:
    explicit TrainingTypesGrid(wxWindow* parent);

private:
    AccessibleTable accessible;
};
