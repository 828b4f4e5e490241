#include "traininglog/LogEntry.h"

namespace
{
const char* const Words[] = {"done", "partly", "skipped", "extra"};
} // namespace

const char* StatusWord(LogStatus status)
{
    return Words[static_cast<int>(status)];
}

std::optional<LogStatus> StatusFromWord(const wxString& word)
{
    for (int status = 0; status < 4; ++status)
        if (word == Words[status])
            return static_cast<LogStatus>(status);
    return std::nullopt;
}
