#pragma once

#include "caldav/CalendarPublisher.h"
#include "user/User.h"

#include <wx/dialog.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class wxCheckBox;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

/// What the runner set up for publishing.
struct PublishSetup
{
    CalendarServerSettings settings;
    std::string password;
    /// Keep the password in the keyring, so it is not asked again.
    bool keepPassword = true;
};

/// Asks for the calendar server, the user name, the password and the calendar (listed from
/// the server, or a new one made there), and whether to publish after every Update. The
/// server is asked through the two functions given.
class PublishDialog : public wxDialog
{
public:
    /// Each is given a flag that Cancel sets while it runs beside the window.
    using Stop = std::shared_ptr<std::atomic<bool>>;
    using FindCalendars = std::function<std::vector<CalendarInfo>(
        const std::string& server, const std::string& user, const std::string& password,
        wxString& error, const Stop& stop)>;
    using MakeCalendar = std::function<std::string(
        const std::string& server, const std::string& user, const std::string& password,
        const std::string& name, wxString& error, const Stop& stop)>;

    PublishDialog(wxWindow* parent, const PublishSetup& start, FindCalendars find,
                  MakeCalendar make);

    PublishSetup GetSetup() const;

    /// Refuses to go on without a server, a user name, a password and a calendar, or when the
    /// server does not take them; the dialog stays open with the reason in it.
    bool Validate() override;
    /// Why the dialog did not go on; empty while nothing went wrong.
    wxString GetProblem() const;

private:
    void OnFind(wxCommandEvent& event);
    void OnMake(wxCommandEvent& event);
    void ShowCalendars(const std::vector<CalendarInfo>& found, const std::string& chosen);
    void ShowProblem(const wxString& problem);
    /// The server's calendars, asked beside the window; nothing when the runner cancelled.
    std::optional<std::vector<CalendarInfo>> FindBeside(const std::string& serverUrl,
                                                        const std::string& userName,
                                                        const std::string& secret,
                                                        wxString& error);

    FindCalendars find;
    MakeCalendar make;
    wxTextCtrl* server = nullptr;
    wxTextCtrl* user = nullptr;
    wxTextCtrl* password = nullptr;
    wxCheckBox* keepPassword = nullptr;
    wxChoice* calendar = nullptr;
    wxCheckBox* afterUpdate = nullptr;
    wxStaticText* problemText = nullptr;
    std::vector<CalendarInfo> calendars;
};
