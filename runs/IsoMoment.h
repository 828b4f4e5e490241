#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>

/// "2026-12-14T07:00:00Z", "2026-12-14T07:00:00.250Z", "2026-12-14T08:00:00+01:00" as GPX
/// and TCX files write their times: seconds since the Unix epoch, UTC. A time without a zone
/// is taken as UTC, as those formats define it. Nothing for any other text.
std::optional<std::int64_t> ParseIsoMoment(const char* text);

/// The offset from UTC a time writes ("+01:00": 3600), where it writes one; "Z" and a time
/// without a zone give none, as they say nothing of the local time.
std::optional<std::int64_t> IsoMomentOffset(const char* text);
