/*
 * Supplies the translated display names of the enumerations. Each list is built by the first call
 * of its function and kept, so the language must be set before then, and its entries must follow
 * the order of the enumeration's values.
 */
#include "model/Vocabulary.h"

#include <wx/intl.h>

const std::array<wxString, RaceDistanceCount>& DistanceNames()
{
    static const std::array<wxString, RaceDistanceCount> names = {
        _("5 km"), _("10 km"), _("Half Marathon (21 097 m)"), _("Marathon (42 195m)")};
    return names;
}

const std::array<wxString, RaceDistanceCount>& ShortDistanceNames()
{
    static const std::array<wxString, RaceDistanceCount> names = {
        _("5 km"), _("10 km"), _("Half marathon"), _("Marathon")};
    return names;
}

const std::array<wxString, LevelCount>& LevelNames()
{
    static const std::array<wxString, LevelCount> names = {_("Low"), _("Medium"), _("High")};
    return names;
}

const std::array<wxString, PhaseCount>& PhaseNames()
{
    static const std::array<wxString, PhaseCount> names = {_("Base"), _("Peak"), _("Taper")};
    return names;
}

const std::array<wxString, UnitCount>& UnitNames()
{
    // Minutes has an entry too, though it is no display unit.
    static const std::array<wxString, UnitCount> names = {_("km"), _("miles"), _("minutes")};
    return names;
}
