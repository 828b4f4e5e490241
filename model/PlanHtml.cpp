/*
 * Builds one HTML document as a string: the plan's summary, a note on trainings that found no
 * place, then a table per week with a coloured heading row and a row per training. PlanHtml
 * filters out rest days and unknown types before AppendTraining, which looks the type up in tables
 * without checking it. Names, titles and workout texts pass through HtmlEscaped on their way in.
 */
#include "model/PlanHtml.h"

#include "model/IsoDate.h"
#include "model/Palette.h"
#include "model/TrainingType.h"

#include <wx/intl.h>

namespace
{
// Two digits per channel, padded with zero, so the result always has six: 255, 128, 0 gives
// #ff8000.
wxString HtmlColour(const Rgb& colour)
{
    return wxString::Format("#%02x%02x%02x", colour.red, colour.green, colour.blue);
}

// Needs a valid training type, as it indexes the colour table; any colour index but 1 and 2 reads
// as easy.
wxString IntensityWord(int type)
{
    switch (TrainingTypeColourIndex[type])
    {
    case 2:
        return _("hard");
    case 1:
        return _("moderate");
    default:
        return _("easy");
    }
}

void AppendTraining(wxString& html, const Training& training, const ZoneBoundsTexts& bounds,
                    Unit unit)
{
    const TrainingType& type = TrainingTypes()[training.type];
    const Intensity* workout = type.GetLevel(training.level);
    html << "<tr><td valign=\"top\" nowrap>"
         << HtmlEscaped(
                wxDateTime::GetWeekDayName(training.date.GetWeekDay(), wxDateTime::Name_Abbr))
         << " " << IsoDate(training.date) << "</td>";
    html << "<td valign=\"top\" nowrap bgcolor=\""
         << HtmlColour(IntensityColours[TrainingTypeColourIndex[training.type]]) << "\"><b>"
         << HtmlEscaped(wxString::Format("%s %d", type.name, training.level)) << "</b> <i>"
         << HtmlEscaped(IntensityWord(training.type)) << "</i></td><td valign=\"top\">";
    // With bounds known, the section lines name every amount already.
    const wxArrayString lines = SectionGuideLines(training.type, workout, bounds, unit);
    // Without section lines the workout's own text fills the cell, less everything up to its first
    // colon; a text with no colon leaves it empty. A level without a workout gives a null pointer,
    // hence the test.
    if (lines.empty() && workout)
        html << HtmlEscaped(workout->GetText(unit).AfterFirst(':').Trim(false));
    for (size_t i = 0; i < lines.size(); ++i)
        html << (i ? "<br>" : "") << HtmlEscaped(lines[i]);
    html << "</td></tr>\n";
}
} // namespace

// Works in a single pass, so the ampersand of an entity just written is not escaped again: "a<b &
// c" becomes "a&lt;b &amp; c". Quotes pass unchanged, so the result belongs between tags, not in
// an attribute value.
wxString HtmlEscaped(const wxString& text)
{
    wxString escaped;
    escaped.reserve(text.length());
    for (const wxUniChar c : text)
    {
        if (c == '&')
            escaped << "&amp;";
        else if (c == '<')
            escaped << "&lt;";
        else if (c == '>')
            escaped << "&gt;";
        else
            escaped << c;
    }
    return escaped;
}

wxString PlanHtml(const Plan& plan, const ZoneGuide& guide)
{
    const Unit unit = plan.unit;
    wxString html = "<html><head><meta charset=\"UTF-8\"></head><body>\n";
    html << "<h3>" << HtmlEscaped(plan.GetSummary()) << "</h3>\n";
    if (!plan.notKept.empty())
        html << "<p>" << HtmlEscaped(plan.GetNotKeptText()) << "</p>\n";
    // Made once here and shared by every training row.
    const ZoneBoundsTexts bounds = MakeZoneBoundsTexts(guide, unit);
    const wxString weekColour = HtmlColour(IntensityColours[3]);
    for (size_t w = 0; w < plan.weeks.size(); ++w)
    {
        const Week& week = plan.weeks[w];
        // The last week is the race week, as Plan lays it out.
        const bool raceWeek = w + 1 == plan.weeks.size();
        // A week is read as one block: it moves to the next page rather than split.
        html << "<div style=\"page-break-inside:avoid\">"
             << "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n"
             << "<tr><td colspan=\"3\" bgcolor=\"" << weekColour << "\"><b>"
             << HtmlEscaped(week.GetTitle()) << "</b> &nbsp; " << HtmlEscaped(week.GetPhaseText())
             << (raceWeek ? " &nbsp; <b>" + HtmlEscaped(_("Race week")) + "</b>" : wxString())
             << " &nbsp; " << HtmlEscaped(week.GetTotalsText(guide, unit)) << "</td></tr>\n";
        // A week with nothing but rest days still shows its heading row.
        for (const Training& training : week.trainings)
            if (training.type != 0 && IsTrainingType(training.type))
                AppendTraining(html, training, bounds, unit);
        html << "</table><br></div>\n";
    }
    html << "</body></html>\n";
    return html;
}
