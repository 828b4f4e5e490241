#include "app/Strivora.h"

wxIMPLEMENT_WXWIN_MAIN
