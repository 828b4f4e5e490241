#include "runs/SportCode.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace
{
// Lower case, without blanks, dashes and underscores: "Trail_Running", "trail running" and
// "TrailRunning" read alike.
std::string Folded(const std::string& name)
{
    std::string folded;
    for (const char c : name)
        if (!std::isspace(static_cast<unsigned char>(c)) && c != '_' && c != '-')
            folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return folded;
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}
} // namespace

SportKind SportOfName(const std::string& name)
{
    const std::string sport = Folded(name);
    if (sport.empty() || sport == "other" || sport == "generic" || sport == "unknown" ||
        sport == "0")
        return SportKind::Unknown;
    // A service's numbered types: 9 is its run; its other numbers are left to the pace.
    if (std::all_of(sport.begin(), sport.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return sport == "9" ? SportKind::Running : SportKind::Unknown;
    static const char* const running[] = {"run", "jog", "lauf", "treadmill", "marathon",
                                          "course", "orienteering", "footrace"};
    for (const char* word : running)
        if (Contains(sport, word))
            return SportKind::Running;
    static const char* const others[] = {"bik", "cycl", "ride", "velo", "walk", "hik",
                                         "swim", "ski", "row", "paddl", "kayak", "canoe",
                                         "skat", "surf", "sail", "drive", "motor",
                                         "golf", "climb", "yoga", "strength", "wander",
                                         "rad"};
    for (const char* word : others)
        if (Contains(sport, word))
            return SportKind::Other;
    return SportKind::Unknown;
}

SportKind SportOfFitCode(int sport)
{
    constexpr int Generic = 0;
    constexpr int Running = 1;
    // The codes of the protocol's sport list; past it a newer watch's sport.
    constexpr int LastKnown = 53;
    if (sport == Running)
        return SportKind::Running;
    if (sport == Generic || sport < 0 || sport > LastKnown)
        return SportKind::Unknown;
    return SportKind::Other;
}
