#pragma once

#include <wx/string.h>

class wxDatePickerCtrl;
class wxWindow;
typedef struct _AtkObject AtkObject;

/// What a screen reader says of a control. The toolkit builds no accessibility layer of its
/// own on this platform and drops names given with SetName or SetLabel on fields and panels,
/// so these go to the native widget's accessible object.
namespace Accessibility
{
/// The name read when the control gets the focus ("Lactate pulse").
void SetName(wxWindow& window, const wxString& name);
/// Names a composite field (a date picker: its text and its button) and all its parts.
void SetNameWithin(wxWindow& field, const wxString& name);
/// Names a date field "Race date: Sunday 2027-03-07", renewed as the date changes: the
/// field itself shows the date in the locale's short form ("03/07/27"), which does not say
/// which is the day and which the month.
void NameDateField(wxDatePickerCtrl& field, const wxString& label);
/// The longer text read after the name and the role, on the field and all its parts.
void SetDescriptionWithin(wxWindow& field, const wxString& description);
/// The longer text read after the name and the role.
void SetDescription(wxWindow& window, const wxString& description);
/// The name as the accessibility tree has it now; empty when it has none.
wxString GetName(wxWindow& window);
/// The description as the accessibility tree has it now; empty when it has none.
wxString GetDescription(wxWindow& window);
/// The window is read as `role`: a drawn widget that is, for example, a chart or a status line.
enum class Role
{
    Chart,
    StatusBar,
    Calendar,
    Tree,
    Document,
    Dialog
};
void SetRole(wxWindow& window, Role role);
/// Text labels under `root` name only what they introduce. The toolkit ties every label to
/// the control made after it, so a group's title was read with the next group and a unit
/// ("hours") with the next field: a group's title names its own group, a label ending in a
/// colon the field after it, and any other text nothing.
void TieLabels(wxWindow& root);
/// Icon buttons under `root` without a name take their tooltip as their name, and the text
/// fields of combo boxes the combo box's name.
void NameIconButtons(wxWindow& root);

/// What a command did, spoken at once without moving the focus ("Logged: Recovery Run,
/// 22:30, 4.1 km"): a notification inside `owner`, which a screen reader reads when it shows.
class Notice
{
public:
    explicit Notice(wxWindow& owner);
    ~Notice();
    Notice(const Notice&) = delete;
    Notice& operator=(const Notice&) = delete;

    void Say(const wxString& text);

private:
    wxWindow& owner;
    AtkObject* object = nullptr;
};
} // namespace Accessibility
