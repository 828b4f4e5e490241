#pragma once

#include <wx/grid.h>

/// The catalogue of training types with their descriptions, coloured by intensity class.
/// The four race types are kept but hidden.
wxGrid* CreateTrainingTypesGrid(wxWindow* parent);
