#include "model/SectionNotation.h"

#include "model/CommaFields.h"
#include "model/Zones.h"

#include <boost/make_shared.hpp>
#include <wx/intl.h>
#include <wx/log.h>

#include <cmath>

namespace
{
// Bounds that keep every estimate far from overflow while allowing any sensible workout.
constexpr double MaxAmount = 10000;
constexpr long MaxRepeat = 1000;

long ReadInteger(const wxString& field)
{
    long value = 0;
    // ToLong leaves the value of the leading digits even when the field does not parse.
    if (!field.ToLong(&value, 10))
        wxLogError(_("Unparsed number in workout: %s"), field);
    return value;
}

bool ReadAmount(const wxString& field, double& amount)
{
    // The notation always writes "." whatever the user's locale.
    return field.ToCDouble(&amount) && std::isfinite(amount) && amount >= 0 && amount <= MaxAmount;
}

class SectionReader
{
public:
    SectionReader(const wxString& text) : fields(text) {}

    std::vector<IntensityPtr> ReadAll()
    {
        std::vector<IntensityPtr> levels;
        const wxString headerField = fields.Next();
        const long header = ReadInteger(headerField);
        if (header == -1)
            return levels;
        if (header != Km && header != Miles && header != Minutes)
        {
            wxLogError(_("Unparsed workout unit: %s"), headerField);
            return levels;
        }
        unit = static_cast<Unit>(header);
        while (fields.HasMore())
            levels.push_back(ReadLevel());
        return levels;
    }

private:
    IntensityPtr ReadLevel()
    {
        auto intensity =
            boost::make_shared<Intensity>(static_cast<int>(ReadInteger(fields.Next())));
        // A group still open at the level's end closes with the level.
        SectionGroupPtr openGroup;
        while (fields.HasMore())
        {
            const wxString field = fields.Next();
            if (field.EndsWith(wxS("X")))
            {
                ReadGroupMarker(field, *intensity, openGroup);
                continue;
            }
            const long zone = ReadInteger(field);
            if (zone == -1)
                break;
            const wxString amountField = fields.Next();
            double amount = 0;
            if (!IsZone(zone))
            {
                wxLogError(_("Unparsed zone in workout: %s"), field);
                continue;
            }
            if (!ReadAmount(amountField, amount))
            {
                wxLogError(_("Unparsed amount in workout: %s"), amountField);
                continue;
            }
            const SectionPtr section = MakeSection(static_cast<int>(zone), amount, unit);
            if (openGroup)
                openGroup->Add(section);
            else
                intensity->sections.push_back(section);
        }
        return intensity;
    }

    void ReadGroupMarker(const wxString& field, Intensity& intensity, SectionGroupPtr& openGroup)
    {
        const long repeat = ReadInteger(field.Left(field.length() - 1));
        if (repeat == 1)
        {
            openGroup.reset();
            return;
        }
        if (repeat < 0 || repeat > MaxRepeat)
        {
            wxLogError(_("Unparsed repeat in workout: %s"), field);
            return;
        }
        // A new group closes the open one, so two groups in a row need one "1X".
        openGroup = MakeGroup(0, static_cast<int>(repeat));
        intensity.sections.push_back(openGroup);
    }

    CommaFields fields;
    Unit unit = Minutes;
};
} // namespace

std::vector<IntensityPtr> ParseSections(const wxString& text)
{
    return SectionReader(text).ReadAll();
}
