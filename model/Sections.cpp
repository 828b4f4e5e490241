#include "model/Sections.h"

#include "model/Converter.h"
#include "model/NumberText.h"
#include "model/Zones.h"

#include <boost/make_shared.hpp>
#include <wx/arrstr.h>
#include <wx/intl.h>

#include <array>
#include <cmath>

namespace
{
struct WholeSecondPaces
{
    long long min;
    long long max;
};

WholeSecondPaces PacesOf(const ZonePaces& paces, int zone)
{
    return {(paces.minPaces[zone].GetMilliseconds() / 1000).GetValue(),
            (paces.maxPaces[zone].GetMilliseconds() / 1000).GetValue()};
}

wxTimeSpan RoundedSeconds(double seconds)
{
    return wxTimeSpan::Seconds(static_cast<long long>(seconds + 0.5));
}

const wxString& ZoneName(int zone)
{
    return ZoneTable()[zone].name;
}

// The time span's own formatting prints each field through the C library's wide printf.
// This fills %H, %M and %S the same way for a format that names them from the largest down
// (the first field counts the whole span, a later one what is left, at least two digits);
// any other format is left to the toolkit.
void AppendDuration(wxString& text, const wxString& format, const wxTimeSpan& duration)
{
    const long long seconds = duration.GetSeconds().GetValue();
    const size_t start = text.length();
    int previous = 4;
    for (size_t i = 0; i < format.length(); ++i)
    {
        const wxUniChar c = format[i];
        if (c != '%')
        {
            text += c;
            continue;
        }
        const wxUniChar field = i + 1 < format.length() ? format[++i] : wxUniChar('%');
        const int order = field == 'H' ? 3 : field == 'M' ? 2 : field == 'S' ? 1 : 0;
        if (order == 0 || order >= previous || seconds < 0)
        {
            text.Truncate(start);
            text += duration.Format(format);
            return;
        }
        long long value = order == 3 ? seconds / 3600 : order == 2 ? seconds / 60 : seconds;
        if (previous != 4)
            value %= 60;
        if (value < 10)
            text += wxS('0');
        AppendInteger(text, value);
        previous = order;
    }
}

// After the amount, or alone: the zone's name.
void AppendZone(wxString& text, int zone, bool withZone, bool withAmount)
{
    if (!withZone)
        return;
    if (withAmount)
        text += wxS(' ');
    text += ZoneName(zone);
}
} // namespace

wxString SectionBase::GetText(Unit displayUnit, bool withZone, bool withAmount) const
{
    wxString text;
    AppendText(text, displayUnit, withZone, withAmount);
    return text;
}

void SectionTime::AppendText(wxString& text, Unit, bool withZone, bool withAmount) const
{
    if (withAmount)
    {
        // wxTimeSpan::Format shows the first field in total and later ones as remainders.
        // The eight possible formats are joined once: the language is set before the first
        // text is made and stays for the run.
        static std::array<wxString, 8> formats;
        const bool hours = duration.GetHours() >= 1;
        const bool minutes = duration.GetMinutes() >= 1;
        // A section shorter than a second still needs a field: an empty format is an error.
        const bool seconds =
            duration.GetSeconds() != duration.GetMinutes() * 60 || (!hours && !minutes);
        wxString& format = formats[(hours ? 4 : 0) + (minutes ? 2 : 0) + (seconds ? 1 : 0)];
        if (format.empty())
        {
            wxArrayString parts;
            if (hours)
                parts.Add(_("%H hours"));
            if (minutes)
                parts.Add(_("%M minutes"));
            if (seconds)
                parts.Add(_("%S seconds"));
            format = wxJoin(parts, ' ', '\0');
        }
        AppendDuration(text, format, duration);
    }
    AppendZone(text, zone, withZone, withAmount);
}

TimeEstimates SectionTime::GetTime(const ZonePaces&, Unit) const
{
    return {duration, duration, duration};
}

DistanceEstimates SectionTime::GetDistance(const ZonePaces& paces, Unit) const
{
    const double seconds = static_cast<double>(duration.GetSeconds().GetValue());
    const WholeSecondPaces zonePaces = PacesOf(paces, zone);
    // Without paces these divide by zero on purpose; the views show such values as unknown.
    return {seconds / zonePaces.min, seconds / zonePaces.max,
            2 * seconds / (zonePaces.min + zonePaces.max)};
}

void SectionDistance::AppendText(wxString& text, Unit displayUnit, bool withZone,
                                 bool withAmount) const
{
    if (withAmount)
    {
        const double shown = Converter::Convert(distance, unit, displayUnit);
        const double tenths = std::round(shown * 10);
        if (toTenth && shown > 1.5 && std::fmod(tenths, 10) != 0)
            text += wxString::Format(wxS("%.1lf"), tenths / 10);
        else if (shown > 1.5)
            AppendInteger(text, static_cast<int>(shown + 0.5));
        else
            text += wxString::Format(wxS("%.2lf"), shown);
        text += wxS(' ');
        text += UnitNames()[displayUnit];
    }
    AppendZone(text, zone, withZone, withAmount);
}

TimeEstimates SectionDistance::GetTime(const ZonePaces& paces, Unit displayUnit) const
{
    // Zone paces are per display unit, so the distance is measured in that unit too.
    const double d = Converter::Convert(distance, unit, displayUnit);
    const WholeSecondPaces zonePaces = PacesOf(paces, zone);
    return {RoundedSeconds(zonePaces.max * d), RoundedSeconds(zonePaces.min * d),
            RoundedSeconds((zonePaces.min + zonePaces.max) * d * 0.5)};
}

DistanceEstimates SectionDistance::GetDistance(const ZonePaces&, Unit displayUnit) const
{
    const double d = Converter::Convert(distance, unit, displayUnit);
    return {d, d, d};
}

void SectionGroup::AppendText(wxString& text, Unit displayUnit, bool withZone,
                              bool withAmount) const
{
    const wxChar* separator = withZone && withAmount ? wxS(", ") : wxS("\n");
    AppendInteger(text, repeat);
    text += wxS(" x (");
    for (size_t i = 0; i < children.size(); ++i)
    {
        if (i > 0)
            text += separator;
        children[i]->AppendText(text, displayUnit, withZone, withAmount);
    }
    text += wxS(')');
}

TimeEstimates SectionGroup::GetTime(const ZonePaces& paces, Unit displayUnit) const
{
    TimeEstimates sum;
    for (const auto& child : children)
        sum += child->GetTime(paces, displayUnit);
    return sum.Times(repeat);
}

DistanceEstimates SectionGroup::GetDistance(const ZonePaces& paces, Unit displayUnit) const
{
    DistanceEstimates sum;
    for (const auto& child : children)
        sum += child->GetDistance(paces, displayUnit);
    return sum.Times(repeat);
}

void SectionGroup::Add(const SectionPtr& section)
{
    children.push_back(section);
    if (section->zone > zone)
        zone = section->zone;
}

SectionGroupPtr MakeGroup(int zone, int repeat)
{
    return boost::make_shared<SectionGroup>(zone, repeat);
}

SectionPtr MakeSection(int zone, double amount, Unit unit)
{
    if (unit == Minutes)
    {
        const double wholeMinutes = std::trunc(amount);
        const long long seconds = static_cast<long long>((amount - wholeMinutes) * 60 + 0.5);
        const wxTimeSpan duration =
            wxTimeSpan::Minutes(static_cast<long>(wholeMinutes)) + wxTimeSpan::Seconds(seconds);
        return boost::make_shared<SectionTime>(zone, duration);
    }
    return boost::make_shared<SectionDistance>(zone, amount, unit);
}
