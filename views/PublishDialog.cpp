/*
 * Asks for a calendar server, a login and the calendar to publish the plan to. The dialog does no
 * network work itself: the finder and maker passed to the constructor do it, run through
 * WorkBeside, which may come back without an answer. Found or newly made calendars go through
 * ShowCalendars, which keeps the calendars vector and the choice control in the same order, so a
 * selected index leads to a URL. On Publish, Validate reads the fields with GetSetup and asks the
 * server before letting the dialog close.
 */
#include "views/PublishDialog.h"

#include "views/Accessibility.h"
#include "views/WorkBeside.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

namespace
{
std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}
} // namespace

PublishDialog::PublishDialog(wxWindow* parent, const PublishSetup& start, FindCalendars finder,
                             MakeCalendar maker)
    : wxDialog(parent, wxID_ANY, _("Publish to calendar server")), find(std::move(finder)),
      make(std::move(maker))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int gap = FromDIP(6);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                _("Your plan is kept up to date in a calendar on your calendar "
                                  "server,\nwhich your phone and computer follow.")),
               0, wxALL, gap);

    auto* fields = new wxFlexGridSizer(2, gap, 2 * gap);
    fields->AddGrowableCol(1);
    // Adds a label and its text box as one row of the two-column grid. The accessible name is
    // given apart from the label, so it is read without the colon.
    const auto field =
        [&](const wxString& label, const wxString& value, long style, const wxString& name)
    {
        fields->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        auto* text = new wxTextCtrl(this, wxID_ANY, value, wxDefaultPosition,
                                    wxSize(FromDIP(360), -1), style);
        Accessibility::SetName(*text, name);
        fields->Add(text, 1, wxEXPAND);
        return text;
    };
    server = field(_("Server address:"), start.settings.server, 0, _("Server address"));
    server->SetHint("https://calendar.example.org/dav/");
    user = field(_("User name:"), start.settings.user, 0, _("User name"));
    password = field(_("Password:"), wxString::FromUTF8(start.password.c_str()), wxTE_PASSWORD,
                     _("Password"));
    // Fills the label column, so the checkbox lands under the password box.
    fields->AddSpacer(0);
    keepPassword = new wxCheckBox(this, wxID_ANY, _("&Keep the password in the keyring"));
    keepPassword->SetValue(start.keepPassword);
    fields->Add(keepPassword);

    fields->Add(new wxStaticText(this, wxID_ANY, _("Calendar:")), 0, wxALIGN_CENTER_VERTICAL);
    auto* calendarRow = new wxBoxSizer(wxHORIZONTAL);
    calendar = new wxChoice(this, wxID_ANY);
    Accessibility::SetName(*calendar, _("Calendar"));
    calendarRow->Add(calendar, 1, wxEXPAND | wxRIGHT, gap);
    auto* findButton = new wxButton(this, wxID_ANY, _("&Find calendars"));
    findButton->Bind(wxEVT_BUTTON, &PublishDialog::OnFind, this);
    calendarRow->Add(findButton, 0, wxRIGHT, gap);
    auto* makeButton = new wxButton(this, wxID_ANY, _("&New calendar..."));
    makeButton->Bind(wxEVT_BUTTON, &PublishDialog::OnMake, this);
    calendarRow->Add(makeButton);
    fields->Add(calendarRow, 1, wxEXPAND);
    sizer->Add(fields, 0, wxEXPAND | wxALL, gap);

    afterUpdate = new wxCheckBox(this, wxID_ANY, _("Publish &after every change of the plan"));
    afterUpdate->SetValue(start.settings.publishAfterUpdate);
    sizer->Add(afterUpdate, 0, wxLEFT | wxRIGHT | wxBOTTOM, gap);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                _("Only the plan's own events are changed; the others in the "
                                  "calendar stay as they are.")),
               0, wxLEFT | wxRIGHT, gap);

    // Said here, in the dialog, so the runner corrects it without typing everything again.
    problemText = new wxStaticText(this, wxID_ANY, wxString());
    problemText->SetForegroundColour(wxColour(170, 0, 0));
    problemText->Hide();
    sizer->Add(problemText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap);

    auto* buttons = CreateStdDialogButtonSizer(wxOK | wxCANCEL);
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->SetLabel(_("&Publish"));
    sizer->Add(buttons, 0, wxEXPAND | wxALL, gap);
    SetSizerAndFit(sizer);

    // The calendar saved earlier is offered at once as the only entry, without asking the server;
    // Find calendars replaces it with the full list.
    if (!start.settings.calendarUrl.empty())
        ShowCalendars({{Utf8(start.settings.calendarUrl), Utf8(start.settings.calendarName)}},
                      Utf8(start.settings.calendarUrl));
    // Typing starts in the first field still to fill.
    if (start.settings.server.empty())
        server->SetFocus();
    else if (start.settings.user.empty())
        user->SetFocus();
    else
        password->SetFocus();
}

// Selects the calendar whose URL is chosen, or else the first. Of three calendars, the URL of the
// third gives index 2 and an unknown or empty one gives 0; an empty list has no selection.
void PublishDialog::ShowCalendars(const std::vector<CalendarInfo>& found, const std::string& chosen)
{
    calendars = found;
    calendar->Clear();
    int selection = calendars.empty() ? wxNOT_FOUND : 0;
    for (size_t i = 0; i < calendars.size(); ++i)
    {
        const wxString name = wxString::FromUTF8(calendars[i].name.c_str());
        // A calendar without a name is listed by its URL, so its line is not blank.
        calendar->Append(name.empty() ? wxString::FromUTF8(calendars[i].url.c_str()) : name);
        if (calendars[i].url == chosen)
            selection = static_cast<int>(i);
    }
    calendar->SetSelection(selection);
}

// No value means the question was broken off, which callers must tell apart from an empty list,
// where error may hold the reason. Once there is an answer, error is overwritten, even with an
// empty text.
std::optional<std::vector<CalendarInfo>> PublishDialog::FindBeside(const std::string& serverUrl,
                                                                    const std::string& userName,
                                                                    const std::string& secret,
                                                                    wxString& error)
{
    using Answer = std::pair<std::vector<CalendarInfo>, wxString>;
    const std::optional<Answer> answer = WorkBeside<Answer>(
        this, GetTitle(), _("Asking the server for its calendars..."),
        [finder = find, serverUrl, userName, secret](const Stop& stop)
        {
            wxString why;
            std::vector<CalendarInfo> found = finder(serverUrl, userName, secret, why, stop);
            return Answer(std::move(found), why);
        });
    if (!answer)
        return std::nullopt;
    error = answer->second;
    return answer->first;
}

void PublishDialog::OnFind(wxCommandEvent&)
{
    wxString error;
    const std::optional<std::vector<CalendarInfo>> asked =
        FindBeside(Utf8(server->GetValue().Strip(wxString::both)), Utf8(user->GetValue()),
                   Utf8(password->GetValue()), error);
    // A question broken off changes nothing and shows no message. An empty answer also leaves the
    // present list and selection in place.
    if (!asked)
        return;
    const std::vector<CalendarInfo>& found = *asked;
    if (found.empty())
    {
        wxMessageBox(error, GetTitle(), wxOK | wxICON_WARNING, this);
        return;
    }
    // The selection is carried over by URL, as its position may differ in the new list. The
    // conditional yields a copy of the string, which matters because ShowCalendars overwrites
    // calendars before it compares.
    const int selected = calendar->GetSelection();
    ShowCalendars(found, selected == wxNOT_FOUND ? std::string()
                                                 : calendars[static_cast<size_t>(selected)].url);
}

void PublishDialog::OnMake(wxCommandEvent&)
{
    wxTextEntryDialog ask(this, _("Name of the new calendar:"), _("New calendar"),
                          _("Training plan"));
    // A name of blanks alone counts as cancelling.
    if (ask.ShowModal() != wxID_OK || ask.GetValue().Strip(wxString::both).empty())
        return;
    using Answer = std::pair<std::string, wxString>;
    // The fields are read while the captures are set up, before the work starts, so the work
    // itself has only plain strings.
    const std::optional<Answer> answer = WorkBeside<Answer>(
        this, GetTitle(), _("Making the calendar on the server..."),
        [maker = make, serverUrl = Utf8(server->GetValue().Strip(wxString::both)),
         userName = Utf8(user->GetValue()), secret = Utf8(password->GetValue()),
         name = Utf8(ask.GetValue().Strip(wxString::both))](const Stop& stop)
        {
            wxString why;
            std::string made = maker(serverUrl, userName, secret, name, why, stop);
            return Answer(std::move(made), why);
        });
    if (!answer)
        return;
    const std::string url = answer->first;
    const wxString error = answer->second;
    // An empty URL is how the maker tells of failure; the reason is then in error.
    if (url.empty())
    {
        wxMessageBox(error, GetTitle(), wxOK | wxICON_WARNING, this);
        return;
    }
    // The new calendar is added to the known ones and selected without listing the server again:
    // after two calendars it becomes index 2. Its name is trimmed just as it was for the server.
    std::vector<CalendarInfo> found = calendars;
    found.push_back({url, Utf8(ask.GetValue().Strip(wxString::both))});
    ShowCalendars(found, url);
}

// Collects what the controls hold at this moment. The server address is trimmed, but the user name
// and password are taken exactly as typed, since blanks may belong to them.
PublishSetup PublishDialog::GetSetup() const
{
    PublishSetup setup;
    setup.settings.server = server->GetValue().Strip(wxString::both);
    setup.settings.user = user->GetValue();
    const int selected = calendar->GetSelection();
    // With no calendar selected the URL and name stay empty, which Validate takes as a calendar
    // still to be chosen.
    if (selected != wxNOT_FOUND && static_cast<size_t>(selected) < calendars.size())
    {
        setup.settings.calendarUrl = wxString::FromUTF8(calendars[selected].url.c_str());
        setup.settings.calendarName = wxString::FromUTF8(calendars[selected].name.c_str());
    }
    setup.settings.publishAfterUpdate = afterUpdate->GetValue();
    setup.password = Utf8(password->GetValue());
    setup.keepPassword = keepPassword->GetValue();
    return setup;
}

// wxDialog calls this when the OK button, here labelled Publish, is pressed, and closes only on
// true. Missing fields are reported first, then a missing calendar, and the server is asked only
// when both are filled in.
bool PublishDialog::Validate()
{
    const PublishSetup setup = GetSetup();
    wxString problem;
    if (setup.settings.server.empty() || setup.settings.user.empty() || setup.password.empty())
        problem = _("The server address, user name and password are needed.");
    else if (setup.settings.calendarUrl.empty())
        problem = _("Choose a calendar: find the server's calendars or make a new one.");
    if (problem.empty())
    {
        // The server is asked once with what was typed: a wrong password or address keeps the
        // dialog open instead of failing after it closed.
        const std::optional<std::vector<CalendarInfo>> found =
            FindBeside(Utf8(setup.settings.server), Utf8(setup.settings.user), setup.password,
                       problem);
        // FindBeside has already put the server's reason, if it gave one, in problem. The general
        // text about no calendar is used only when there is none.
        if (!found)
            problem = _("Asking the server was cancelled.");
        else if (found->empty() && problem.empty())
            problem = _("The server lists no calendar for this user.");
    }
    // Called on success too, where the empty text hides a problem shown by an earlier try.
    ShowProblem(problem);
    return problem.empty();
}

void PublishDialog::ShowProblem(const wxString& problem)
{
    // The text is set before wrapping, as Wrap breaks the label it finds. Fit then resizes the
    // dialog, so it grows for a message and shrinks once the message is hidden.
    problemText->SetLabel(problem);
    problemText->Wrap(FromDIP(520));
    problemText->Show(!problem.empty());
    Layout();
    Fit();
}

wxString PublishDialog::GetProblem() const
{
    // Visibility decides, not the text. A long message comes back with the line breaks that Wrap
    // put in.
    return problemText->IsShown() ? problemText->GetLabel() : wxString();
}
