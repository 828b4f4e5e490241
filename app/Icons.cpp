#include "app/Icons.h"

#include "resources/Icons.xpm.h"

wxIcon LoadIconResource(const wxString& name)
{
    if (name == "aaaaaaaa")
        return wxIcon(applicationIconXpm);
    if (name == "sample")
        return wxIcon(frameIconXpm);
    return wxIcon();
}
