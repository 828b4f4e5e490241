/*
 * Shows the runner's race settings as editable controls and passes them on when Update is pressed.
 * TransferDataFromWindow copies the controls into members, and GetRaceSettings answers from those
 * members. The other way round, a subscription to the settings calls ShowUser, which sets the
 * controls whose settings changed and then transfers again. Export and Help have no handler here:
 * their command events travel up to the parent windows under their ids.
 */
#include "views/SettingsPanel.h"

#include "views/Accessibility.h"
#include "views/CommandIds.h"
#include "views/NoLayoutBelowMinimum.h"
#include "model/Vocabulary.h"

#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/settings.h>
#include <wx/statbox.h>

wxBEGIN_EVENT_TABLE(CreateTrainingProgramDialog, wxPanel)
wxEND_EVENT_TABLE()

namespace
{
// Anything out of range becomes the first entry, not the nearest one: with 4 entries, 3 stays 3,
// while 4 and -1 both give 0. This also covers a radio box that reports no selection.
int ClampedSelection(int value, size_t count)
{
    return value >= 0 && value < static_cast<int>(count) ? value : 0;
}
} // namespace

CreateTrainingProgramDialog::CreateTrainingProgramDialog(wxWindow* parent, RunnerData& data)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER)
{
    const User& user = data.GetUser();
    const auto& distances = DistanceNames();
    // An entry's position has to equal its enum value, because the selected index is cast back to
    // RaceDistance, Level or Unit. The ampersand makes the character after it the access key.
    distanceChoices.Add("&" + distances[Km5]);
    distanceChoices.Add("&" + distances[Km10]);
    distanceChoices.Add(distances[HalfMarathon]);
    distanceChoices.Add(distances[Marathon]);
    for (const wxString& name : LevelNames())
        levelChoices.Add(name);
    unitChoices.Add(UnitNames()[Km]);
    unitChoices.Add(UnitNames()[Miles]);

    // Creation order is the keyboard navigation order.
    distanceBox = new wxRadioBox(this, wxID_ANY, _("Distance"), wxDefaultPosition, wxDefaultSize,
                                 distanceChoices, 0, wxRA_SPECIFY_ROWS);
    distanceBox->SetSelection(ClampedSelection(user.distance, distanceChoices.size()));
    distanceBox->SetToolTip(_("Select your race distance"));

    levelBox = new wxRadioBox(this, wxID_ANY, _("Training level"), wxDefaultPosition, wxDefaultSize,
                              levelChoices, 0, wxRA_SPECIFY_ROWS);
    levelBox->SetSelection(ClampedSelection(user.level, levelChoices.size()));
    levelBox->SetToolTip(_("Select your training intensity.\nYou should have a good running "
                           "foundation\neven for low intensity."));

    unitBox = new wxRadioBox(this, wxID_ANY, _("Distance unit"), wxDefaultPosition, wxDefaultSize,
                             unitChoices, 0, wxRA_SPECIFY_ROWS);
    unitBox->SetSelection(ClampedSelection(user.unit, unitChoices.size()));
    unitBox->SetToolTip(_("Most training is defined in minutes.\nSelect unit for the few "
                          "trainings defined by distance."));

    auto* pulseBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Lactate pulse"));
    // The field is a child of the static box, not of the pane, as wxWidgets advises for controls
    // inside a wxStaticBoxSizer; the calendar below is made the same way.
    pulseSpin = new wxSpinCtrl(pulseBox->GetStaticBox(), wxID_ANY,
                               wxString::Format("%d", user.pulse), wxDefaultPosition, wxDefaultSize,
                               wxSP_ARROW_KEYS | wxALIGN_CENTRE_HORIZONTAL, 0, 220, user.pulse,
                               "wxSpinCtrl");
    pulseSpin->SetToolTip(_("Set your lactate threshold pulse.\nOptional, but helps defining your "
                            "zones."));
    // The box's caption is drawn beside the field, not tied to it.
    Accessibility::SetName(*pulseSpin, _("Lactate pulse"));

    auto* dateBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Race date"));
    raceCalendar = new wxGenericCalendarCtrl(
        dateBox->GetStaticBox(), wxID_ANY,
        user.raceDate.IsValid() ? user.raceDate : wxDateTime::Today(), wxDefaultPosition,
        wxDefaultSize, wxCAL_MONDAY_FIRST | wxCAL_SHOW_HOLIDAYS | wxCAL_SHOW_SURROUNDING_WEEKS,
        "CalendarCtrl");
    raceCalendar->SetToolTip(_("Select the date of your competition."));
    // The calendar asks for its colours at every paint; unset, each answer makes and styles
    // a throw-away native list widget. The theme's colours are kept once instead.
    raceCalendar->SetForegroundColour(raceCalendar->GetForegroundColour());
    raceCalendar->SetBackgroundColour(raceCalendar->GetBackgroundColour());
    // Only the day counts, so a time of day in the stored date is cut off, here and at each
    // transfer.
    this->raceDate = raceCalendar->GetDate().GetDateOnly();
    Accessibility::SetRole(*raceCalendar, Accessibility::Role::Calendar);
    Accessibility::SetName(*raceCalendar->GetMonthControl(), _("Race month"));
    Accessibility::SetName(*raceCalendar->GetYearControl(), _("Race year"));
    NameRaceCalendar();
    raceCalendar->Bind(wxEVT_CALENDAR_SEL_CHANGED,
                       [this](wxCalendarEvent& event)
                       {
                           NameRaceCalendar();
                           event.Skip();
                       });
    // The selected day is drawn in the selection colour only while the calendar has the
    // focus, so a keyboard user sees where the arrow keys act.
    raceCalendar->Bind(wxEVT_SET_FOCUS,
                       [this](wxFocusEvent& event)
                       {
                           // The focus events are passed on with Skip because wxWidgets needs them
                           // for its own focus handling.
                           ShowCalendarFocus(true);
                           event.Skip();
                       });
    raceCalendar->Bind(wxEVT_KILL_FOCUS,
                       [this](wxFocusEvent& event)
                       {
                           ShowCalendarFocus(false);
                           event.Skip();
                       });
    // No focus event has come yet, so the look without focus is set by hand.
    ShowCalendarFocus(false);

    updateButton = new wxButton(this, ID_CREATE_PROGRAM, _("&Update"));
    updateButton->SetToolTip(_("Click to generate training program"));
    updateButton->Bind(wxEVT_BUTTON,
                       [this](wxCommandEvent&)
                       {
                           // Without this, onUpdate would get the values of the last transfer
                           // instead of those on screen.
                           TransferDataFromWindow();
                           if (onUpdate)
                               onUpdate(GetRaceSettings());
                       });
    auto* exportButton = new wxButton(this, ID_EXPORT_CALENDAR, _("Exp&ort..."));
    exportButton->SetToolTip(_("Click to export the program to calendar"));
    auto* helpButton = new wxButton(this, ID_HELP, _("He&lp..."));
    helpButton->SetToolTip(_("Show help"));

    // The calendar sits beside the choices, so the pane is short enough to leave the
    // program table room below it on a small screen.
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* choices = new wxBoxSizer(wxVERTICAL);
    auto* firstRow = new wxBoxSizer(wxHORIZONTAL);
    firstRow->Add(distanceBox, 0, wxEXPAND | wxALL, 2);
    firstRow->Add(levelBox, 0, wxEXPAND | wxALL, 2);
    choices->Add(firstRow, 0, 0, 0);
    auto* secondRow = new wxBoxSizer(wxHORIZONTAL);
    secondRow->Add(unitBox, 0, wxEXPAND | wxALL, 2);
    pulseBox->Add(pulseSpin, 0, 0, 0);
    secondRow->Add(pulseBox, 0, wxEXPAND | wxALL, 2);
    choices->Add(secondRow, 0, 0, 0);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(updateButton, 0, wxALL, 2);
    buttons->Add(exportButton, 0, wxALL, 2);
    buttons->Add(helpButton, 0, wxALL, 2);
    choices->Add(buttons, 0, 0, 0);
    top->Add(choices, 0, 0, 0);
    dateBox->Add(raceCalendar, 1, wxEXPAND, 0);
    top->Add(dateBox, 1, wxEXPAND | wxALL, 2);
    // Also sets the pane's least size from its contents, so the controls have to be in their
    // sizers by now.
    SetSizerAndFit(top);
    NoLayoutBelowMinimum(*this);
    // Comes last because ShowUser reaches into the controls made above. The callback holds a
    // reference to `data`, which has to outlive the subscription.
    subscription = data.Subscribe(RunnerData::SettingsChanged, [this, &data](unsigned changes)
                                  { ShowUser(data.GetUser(), changes); });
}

// Has to run after every change of the date, or the name goes on giving the old one. For 4
// September 2027 the date part reads "Saturday 2027-09-04" in English.
void CreateTrainingProgramDialog::NameRaceCalendar()
{
    // The calendar is drawn: a screen reader learns its date from its name only.
    Accessibility::SetName(
        *raceCalendar,
        wxString::Format(_("Race date: %s"),
                         // The year-month-day form, whatever the locale writes ("04/09/27").
                         raceCalendar->GetDate().Format("%A ") +
                             raceCalendar->GetDate().FormatISODate()));
}

// Without focus the chosen day keeps a quieter shade instead of losing its mark. The system
// colours are asked for at each call, so a changed theme is picked up at the next change of focus.
// Setting the colours does not redraw the calendar, hence the Refresh.
void CreateTrainingProgramDialog::ShowCalendarFocus(bool focused)
{
    if (focused)
        raceCalendar->SetHighlightColours(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT),
                                          wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    else
        raceCalendar->SetHighlightColours(raceCalendar->GetForegroundColour(),
                                          wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    raceCalendar->Refresh();
}

bool CreateTrainingProgramDialog::TransferDataFromWindow()
{
    // The counts 4, 3 and 2 repeat the number of entries made in the constructor, and ShowUser
    // repeats them too. With a fifth distance added and the 4 left as it is, index 4 would be read
    // as 0, the first distance.
    distance = static_cast<RaceDistance>(ClampedSelection(distanceBox->GetSelection(), 4));
    level = static_cast<Level>(ClampedSelection(levelBox->GetSelection(), 3));
    unit = static_cast<Unit>(ClampedSelection(unitBox->GetSelection(), 2));
    raceDate = raceCalendar->GetDate().GetDateOnly();
    pulse = pulseSpin->GetValue();
    // There is nothing to refuse: an index out of range has already become 0.
    return true;
}

void CreateTrainingProgramDialog::ShowUser(const User& user, unsigned changed)
{
    // Only what changed: a choice the runner has not applied yet stays.
    if (changed & ChangeNotifier::RaceSettingsChanged)
    {
        distanceBox->SetSelection(ClampedSelection(user.distance, 4));
        levelBox->SetSelection(ClampedSelection(user.level, 3));
        // Without a valid race date the calendar keeps the day it shows.
        if (user.raceDate.IsValid())
            raceCalendar->SetDate(user.raceDate);
        // Setting the date in code sends no selection event, so the handler that renames the
        // calendar does not run.
        NameRaceCalendar();
    }
    if (changed & ChangeNotifier::UnitChanged)
        unitBox->SetSelection(ClampedSelection(user.unit, 2));
    if (changed & ChangeNotifier::PulseChanged)
        pulseSpin->SetValue(user.pulse);
    // Reads every control, not just those set above, so the members also take in choices the
    // runner has not applied yet.
    TransferDataFromWindow();
}

// Gives the state of the last transfer. A caller that wants what is on screen now has to call
// TransferDataFromWindow first, as the Update button does.
RaceSettings CreateTrainingProgramDialog::GetRaceSettings() const
{
    RaceSettings settings;
    settings.distance = distance;
    settings.level = level;
    settings.unit = unit;
    settings.pulse = pulse;
    settings.raceDate = raceDate;
    return settings;
}
