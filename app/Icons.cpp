/*
 * Turns PNG images compiled into the program into bitmaps, icons and an icon bundle. Both icon
 * functions go through LoadIconBitmap, which looks the size up in one table, so a size added there
 * also joins the bundle.
 */
#include "app/Icons.h"

#include "IconData.h"

#include <wx/image.h>
#include <wx/mstream.h>

namespace
{
struct IconData
{
    int size;
    const unsigned char* bytes;
    std::size_t length;
};

const IconData Sizes[] = {
    {16, icon16, icon16Size},    {24, icon24, icon24Size},   {32, icon32, icon32Size},
    {48, icon48, icon48Size},    {64, icon64, icon64Size},   {128, icon128, icon128Size},
    {256, icon256, icon256Size},
};
} // namespace

wxBitmap LoadIconBitmap(int size)
{
    // The decoder is needed before the first image is read. wxImage owns the handler, and the
    // check keeps later calls from adding another.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    for (const IconData& data : Sizes)
    {
        if (data.size != size)
            continue;
        // The stream reads the compiled-in bytes in place, without a copy.
        wxMemoryInputStream stream(data.bytes, data.length);
        return wxBitmap(wxImage(stream, wxBITMAP_TYPE_PNG));
    }
    return wxBitmap();
}

wxIcon LoadIconResource(const wxString& name)
{
    wxIcon icon;
    if (name == "aaaaaaaa")
        icon.CopyFromBitmap(LoadIconBitmap(16));
    else if (name == "sample")
        icon.CopyFromBitmap(LoadIconBitmap(32));
    return icon;
}

wxIconBundle LoadIconBundle()
{
    wxIconBundle bundle;
    for (const IconData& data : Sizes)
    {
        wxIcon icon;
        icon.CopyFromBitmap(LoadIconBitmap(data.size));
        bundle.AddIcon(icon);
    }
    return bundle;
}
