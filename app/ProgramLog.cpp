/*
 * Empties the waiting messages into a stream as UTF-8 lines, or leaves them queued while held.
 */
#include "app/ProgramLog.h"

void ProgramLog::WritePendingTo(FILE* stream)
{
    for (const wxString& message : m_aMessages)
        std::fprintf(stream, "%s\n", static_cast<const char*>(message.utf8_str()));
    std::fflush(stream);
    Clear();
}

void ProgramLog::Flush()
{
    if (!holding)
        wxLogGui::Flush();
}
