/*
 * Runs the setup dialog that asks for a race, a training level and what the runner already knows
 * about pulse and recent form. The constructor makes the controls of all four pages up front,
 * seeds some of them from the given user and links the pages into one chain. The controls hold the
 * answers: a change of distance or date refreshes the note on the plan's start, and Choices reads
 * everything out on demand. Run turns a cancelled dialog into an empty result, so a caller gets
 * either a full set of answers or none.
 */
#include "views/FirstStartWizard.h"

#include "model/LateStart.h"
#include "model/Plan.h"
#include "model/RacePrediction.h"
#include "views/Accessibility.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace
{
// A page is named for a screen reader, which says the name as the focus enters it.
wxWizardPageSimple* Page(wxWizard* wizard, wxBoxSizer*& sizer, const wxString& name)
{
    auto* page = new wxWizardPageSimple(wizard);
    Accessibility::SetName(*page, name);
    // Handed back through the reference, so each call points the constructor's following
    // `sizer->Add` calls at the new page. A page must be filled completely before the next one is
    // made.
    sizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(sizer);
    return page;
}

wxStaticText* Text(wxWindow* parent, const wxString& text, int wrap)
{
    auto* label = new wxStaticText(parent, wxID_ANY, text);
    label->Wrap(wrap);
    return label;
}

wxArrayString Names(const wxString* names, size_t count)
{
    wxArrayString array;
    for (size_t i = 0; i < count; ++i)
        array.Add(names[i]);
    return array;
}
} // namespace

FirstStartWizard::FirstStartWizard(wxWindow* parent, const User& user)
    : wxWizard(parent, wxID_ANY, _("Your training plan"))
{
    const int wrap = FromDIP(460);
    wxBoxSizer* sizer = nullptr;

    auto* welcome = Page(this, sizer, _("Welcome"));
    sizer->Add(Text(welcome,
                    _("Welcome to Strivora!\n\nFill in race distance, race date and intensity "
                      "and click Update to generate your training program!\n\nPerspective > "
                      "Load changes the window layout: \"Training\" shows each day's "
                      "training in detail, \"Help\" the help book."),
                    wrap));
    sizer->Add(Text(welcome,
                    _("The next pages ask for these now, and Strivora builds your plan when "
                      "you finish. Cancel skips them: the plan is then a 10 km plan at level "
                      "Low, which you change in the settings pane."),
                    wrap),
               0, wxTOP, FromDIP(12));

    auto* racePage = Page(this, sizer, _("Your race"));
    distanceBox =
        new wxRadioBox(racePage, wxID_ANY, _("Distance"), wxDefaultPosition, wxDefaultSize,
                       Names(DistanceNames().data(), DistanceNames().size()), 0, wxRA_SPECIFY_ROWS);
    // The position in the box is cast to RaceDistance in Choices and ShowPlanStart, so the names
    // must stay in the order of that enum. A stored distance outside it selects 10 km, as there is
    // no such position to select.
    distanceBox->SetSelection(IsRaceDistance(user.distance) ? user.distance : Km10);
    sizer->Add(distanceBox, 0, wxEXPAND);
    sizer->Add(new wxStaticText(racePage, wxID_ANY, _("Race date:")), 0,
               wxTOP, FromDIP(10));
    raceDate = new wxDatePickerCtrl(racePage, wxID_ANY, DefaultRaceDate(wxDateTime::Today()));
    sizer->Add(raceDate, 0, wxTOP, FromDIP(4));
    Accessibility::NameDateField(*raceDate, _("Race date"));
    // The positions come from this array, not from the enum's values: 0 is km and 1 is miles, and
    // Choices maps them back the same way.
    const wxString units[] = {UnitNames()[Km], UnitNames()[Miles]};
    unitBox = new wxRadioBox(racePage, wxID_ANY, _("Distance unit"), wxDefaultPosition,
                             wxDefaultSize, Names(units, 2), 0, wxRA_SPECIFY_COLS);
    unitBox->SetSelection(user.unit == Miles ? 1 : 0);
    sizer->Add(unitBox, 0, wxEXPAND | wxTOP, FromDIP(10));
    // Three lines are kept for the note, so the page does not grow when it says more (the
    // German note of a late start takes three).
    planStartNote = new wxStaticText(racePage, wxID_ANY, "\n\n", wxDefaultPosition,
                                     wxSize(wrap, -1), wxST_NO_AUTORESIZE);
    sizer->Add(planStartNote, 0, wxEXPAND | wxTOP, FromDIP(10));
    laterRace = new wxButton(racePage, wxID_ANY, _("Race later, with the whole plan"));
    sizer->Add(laterRace, 0, wxTOP, FromDIP(4));
    laterRace->Bind(wxEVT_BUTTON,
                    [this](wxCommandEvent&)
                    {
                        const auto late = LateStartOf(Choices().race.distance,
                                                      raceDate->GetValue(), wxDateTime::Today());
                        if (!late)
                            return;
                        // Setting the date from code sends no event, so without the one made below
                        // the note would go on describing the old race date and this button would
                        // stay enabled.
                        raceDate->SetValue(late->fullPlanRaceDate);
                        // As if the runner had picked it: the note and the field's name follow.
                        wxDateEvent changed(raceDate, late->fullPlanRaceDate, wxEVT_DATE_CHANGED);
                        raceDate->GetEventHandler()->ProcessEvent(changed);
                    });
    raceDate->Bind(wxEVT_DATE_CHANGED,
                   [this](wxDateEvent& event)
                   {
                       ShowPlanStart();
                       event.Skip();
                   });
    distanceBox->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) { ShowPlanStart(); });

    auto* levelPage = Page(this, sizer, _("Your level"));
    // Choices casts the selected position to Level, so these texts must keep the order of that
    // enum.
    const wxString levels[] = {
        _("Low: you already run three or four times a week"),
        _("Medium: you run five or six days a week"),
        _("High: you run every day, on some days twice"),
    };
    levelBox = new wxRadioBox(levelPage, wxID_ANY, _("Training level"), wxDefaultPosition,
                              wxDefaultSize, Names(levels, 3), 1, wxRA_SPECIFY_COLS);
    levelBox->SetSelection(IsLevel(user.level) ? user.level : Low);
    sizer->Add(levelBox, 0, wxEXPAND);
    sizer->Add(Text(levelPage,
                    _("Even the low level expects a good running foundation. When in doubt, "
                      "take the lower level."),
                    wrap),
               0, wxTOP, FromDIP(10));

    auto* knownPage = Page(this, sizer, _("What you know"));
    sizer->Add(new wxStaticText(knownPage, wxID_ANY, _("Lactate-threshold pulse:")));
    // A stored pulse outside 100 to 220, such as the 0 that Choices gives for an unknown one,
    // opens the field at 160, while a stored 172 is kept. The field cannot hold 0, so not knowing
    // the pulse needs its own check box.
    pulseSpin = new wxSpinCtrl(knownPage, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxSP_ARROW_KEYS, 100, 220,
                               user.pulse >= 100 && user.pulse <= 220 ? user.pulse : 160);
    sizer->Add(pulseSpin, 0, wxTOP, FromDIP(4));
    Accessibility::SetName(*pulseSpin, _("Lactate pulse"));
    pulseUnknown = new wxCheckBox(knownPage, wxID_ANY, _("I don't know my threshold pulse"));
    sizer->Add(pulseUnknown, 0, wxTOP, FromDIP(4));
    pulseUnknown->Bind(wxEVT_CHECKBOX,
                       [this](wxCommandEvent&) { pulseSpin->Enable(!pulseUnknown->IsChecked()); });

    resultGiven =
        new wxCheckBox(knownPage, wxID_ANY, _("I ran a race recently: set my zone paces from it"));
    sizer->Add(resultGiven, 0, wxTOP, FromDIP(16));
    const PredictorRaces races;
    resultRace = new wxChoice(knownPage, wxID_ANY, wxDefaultPosition, wxDefaultSize, races.names);
    // Choices passes on the bare position, so whoever uses the result must look it up in the same
    // list of races. The third one is preselected.
    resultRace->SetSelection(2);
    Accessibility::SetName(*resultRace, _("Race"));
    sizer->Add(resultRace, 0, wxTOP, FromDIP(4));
    auto* timeRow = new wxBoxSizer(wxHORIZONTAL);
    // Makes a number field with its unit behind it. With the maxima used below, the longest time
    // that can be entered is 7:59:59, or 28799 seconds.
    auto spin = [&](int value, int max, const wxString& unit)
    {
        auto* field = new wxSpinCtrl(knownPage, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxSP_ARROW_KEYS, 0, max, value);
        timeRow->Add(field);
        timeRow->Add(new wxStaticText(knownPage, wxID_ANY, unit), 0,
                     wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, FromDIP(4));
        return field;
    };
    hours = spin(0, 7, _("hours"));
    minutes = spin(45, 59, _("min"));
    seconds = spin(0, 59, _("sec"));
    Accessibility::SetName(*hours, _("Race time, hours"));
    Accessibility::SetName(*minutes, _("Race time, minutes"));
    Accessibility::SetName(*seconds, _("Race time, seconds"));
    sizer->Add(timeRow, 0, wxTOP, FromDIP(4));
    // Captures only `this`, as the copy kept by the handler outlives the constructor. The `spin`
    // lambda above holds references to locals and may only be called in here.
    auto showResult = [this]
    {
        for (wxWindow* field : {static_cast<wxWindow*>(resultRace), static_cast<wxWindow*>(hours),
                                static_cast<wxWindow*>(minutes), static_cast<wxWindow*>(seconds)})
            field->Enable(resultGiven->IsChecked());
    };
    resultGiven->Bind(wxEVT_CHECKBOX, [showResult](wxCommandEvent&) { showResult(); });
    showResult();

    wxWizardPageSimple::Chain(welcome, racePage);
    wxWizardPageSimple::Chain(racePage, levelPage);
    wxWizardPageSimple::Chain(levelPage, knownPage);
    firstPage = welcome;
    GetPageAreaSizer()->Add(welcome);
    // Fills the note and sets the button for the date shown at the start, before any event has
    // come. It uses controls of the race page, so it must follow their creation.
    ShowPlanStart();
    // Each page starts at its first question, the welcome at Next: a screen reader reads the
    // page from there, and no key goes to a button the runner did not hear.
    Bind(wxEVT_WIZARD_PAGE_SHOWN,
         [this](wxWizardEvent& event)
         {
             event.Skip();
             // Put off until the current event is done, so the focus is not moved in the middle of
             // the page change.
             CallAfter([this] { FocusFirstQuestion(); });
         });
    // Escape or Cancel past the welcome would throw the runner's answers away unasked.
    Bind(wxEVT_WIZARD_CANCEL,
         [this](wxWizardEvent& event)
         {
             // On the welcome there are no answers to lose, so cancelling goes through at once. On
             // the other pages only an explicit Yes closes the wizard; No is the default button,
             // and the veto keeps the page open.
             if (GetCurrentPage() != firstPage &&
                 wxMessageBox(_("Skip the setup? Your answers are not kept, and Strivora starts "
                                "with a 10 km plan at level Low."),
                              _("Your training plan"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION,
                              this) != wxYES)
                 event.Veto();
         });
}

void FirstStartWizard::FocusFirstQuestion()
{
    wxWindow* page = GetCurrentPage();
    if (!page)
        return;
    // Children come in the order they were made, so the first usable control created on a page
    // gets the focus. Disabled ones are passed over: on the last page with the unknown box ticked,
    // the pulse field is skipped and that box is focused.
    for (wxWindow* child : page->GetChildren())
        if (child->IsShown() && child->IsEnabled() && child->AcceptsFocusFromKeyboard() &&
            !dynamic_cast<wxStaticText*>(child))
        {
            child->SetFocusFromKbd();
            return;
        }
    if (wxWindow* next = FindWindow(wxID_FORWARD))
        next->SetFocus();
}

void FirstStartWizard::ShowPlanStart()
{
    const auto distance = static_cast<RaceDistance>(distanceBox->GetSelection());
    const wxDateTime race = raceDate->GetValue().GetDateOnly();
    // A late start gives its own text and the first date that fits the whole plan; a valid date in
    // good time gives the plan's length and first Monday; an invalid date leaves the note empty. A
    // length of 70 days would read as 70 / 7 = 10 weeks.
    const std::optional<LateStart> late = LateStartOf(distance, race, wxDateTime::Today());
    wxString note;
    if (late)
        note = LateStartText(*late) + " " +
               wxString::Format(_("A race on %s or later leaves the whole plan ahead."),
                                late->fullPlanRaceDate.FormatISODate());
    else if (race.IsValid())
        note = wxString::Format(_("Your plan of %d weeks begins on Monday %s."),
                                PlanLength(distance).GetTotalDays() / 7,
                                PlanStartDate(race, PlanLength(distance)).FormatISODate());
    planStartNote->SetLabel(note);
    // Wrap breaks the label as it stands, so it has to come after SetLabel. The width is the one
    // the constructor gave the field.
    planStartNote->Wrap(FromDIP(460));
    // Heard with the date, which it is about.
    Accessibility::SetDescriptionWithin(*raceDate, note);
    laterRace->Enable(late.has_value());
}

FirstStartChoices FirstStartWizard::Choices() const
{
    FirstStartChoices choices;
    choices.race.distance = static_cast<RaceDistance>(distanceBox->GetSelection());
    choices.race.level = static_cast<Level>(levelBox->GetSelection());
    choices.race.unit = unitBox->GetSelection() == 1 ? Miles : Km;
    // 0 means that the pulse is unknown, whatever number the disabled field still shows.
    choices.race.pulse = pulseUnknown->IsChecked() ? 0 : pulseSpin->GetValue();
    choices.race.raceDate = raceDate->GetValue().GetDateOnly();
    // Without the tick the result stays empty, though the fields hold values. With it, an
    // untouched 0:45:00 becomes 45 * 60 = 2700 seconds.
    if (resultGiven->IsChecked())
        choices.result = FirstStartChoices::Result{
            resultRace->GetSelection(),
            hours->GetValue() * 3600 + minutes->GetValue() * 60 + seconds->GetValue()};
    return choices;
}

std::optional<FirstStartChoices> FirstStartWizard::Run()
{
    // Modal, and true only when the runner finished. The pages live as long as the wizard object,
    // so the answers can still be read after it has closed.
    if (!RunWizard(firstPage))
        return std::nullopt;
    return Choices();
}
