/*
 * Converts file names between the system's bytes and wxString without losing bytes that are not
 * UTF-8. Both directions use the same converter, so a name read can be given back unchanged;
 * ShownFileName is for display only, as its result no longer names the file.
 */
#include "platform/FileNameBytes.h"

#include <wx/strconv.h>

namespace
{
// The toolkit's own mapping of bytes that are not UTF-8: U+100000 + the byte.
const wxMBConvUTF8& NameBytes()
{
    static const wxMBConvUTF8 conversion(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return conversion;
}

constexpr wxUint32 StrayByteFirst = 0x100000;
constexpr wxUint32 StrayByteLast = StrayByteFirst + 0xFF;
} // namespace

wxString FileNameFromBytes(const char* bytes)
{
    return bytes ? wxString(NameBytes().cMB2WC(bytes)) : wxString();
}

std::string FileNameBytes(const wxString& name)
{
    const wxCharBuffer bytes = NameBytes().cWC2MB(name.wc_str());
    return bytes ? std::string(bytes.data(), bytes.length()) : std::string();
}

wxString ShownFileName(const wxString& name)
{
    wxString shown;
    for (const wxUniChar c : name)
    {
        const wxUint32 code = c.GetValue();
        // A stray byte 0xE9 is held as U+1000E9 and shown as \xE9.
        if (code >= StrayByteFirst && code <= StrayByteLast)
            shown += wxString::Format("\\x%02X", code - StrayByteFirst);
        else
            shown += c;
    }
    return shown;
}
