#include "views/Accessibility.h"

#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <vector>

// GTK's type checks cast the C way.
#pragma GCC diagnostic ignored "-Wold-style-cast"

extern "C"
{
    // A notification: a plain accessible object that reads as shown, so a screen reader does
    // not pass it over as an object of no state.
    typedef struct
    {
        AtkObject parent;
    } StrivoraNotice;

    typedef struct
    {
        AtkObjectClass parent;
    } StrivoraNoticeClass;

    G_DEFINE_TYPE(StrivoraNotice, strivora_notice, ATK_TYPE_OBJECT)

    static AtkStateSet* strivora_notice_ref_state_set(AtkObject*)
    {
        AtkStateSet* states = atk_state_set_new();
        for (AtkStateType state : {ATK_STATE_VISIBLE, ATK_STATE_SHOWING, ATK_STATE_ENABLED})
            atk_state_set_add_state(states, state);
        return states;
    }

    static void strivora_notice_class_init(StrivoraNoticeClass* klass)
    {
        ATK_OBJECT_CLASS(klass)->ref_state_set = strivora_notice_ref_state_set;
    }

    static void strivora_notice_init(StrivoraNotice*)
    {
    }
}

namespace
{
// A button showing only an icon has no name; its tooltip, which is its description, says
// what it does.
void NameIconButtonsUnder(GtkWidget* widget, gpointer)
{
    // A combo box's own text field, unnamed, is read as the combo box.
    if (GTK_IS_COMBO_BOX(widget) && gtk_combo_box_get_has_entry(GTK_COMBO_BOX(widget)))
        if (GtkWidget* entry = gtk_bin_get_child(GTK_BIN(widget)))
        {
            AtkObject* field = gtk_widget_get_accessible(entry);
            const char* name = atk_object_get_name(field);
            const char* comboName = atk_object_get_name(gtk_widget_get_accessible(widget));
            if ((!name || !*name) && comboName && *comboName)
                atk_object_set_name(field, comboName);
        }
    if (GTK_IS_BUTTON(widget))
    {
        AtkObject* accessible = gtk_widget_get_accessible(widget);
        const char* name = atk_object_get_name(accessible);
        const char* description = atk_object_get_description(accessible);
        if ((!name || !*name) && description && *description)
            atk_object_set_name(accessible, description);
    }
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), NameIconButtonsUnder, nullptr);
}

bool IntroducesNextField(GtkLabel* label)
{
    wxString text = wxString::FromUTF8(gtk_label_get_text(label));
    return text.Trim().EndsWith(":");
}

// What the label names: its own group for a group's title, the field after it when it ends
// in a colon (as the toolkit tied it), otherwise nothing.
void Retie(GtkLabel* label)
{
    GtkWidget* parent = gtk_widget_get_parent(GTK_WIDGET(label));
    GtkWidget* tied = gtk_label_get_mnemonic_widget(label);
    GtkWidget* wanted = tied;
    if (parent && GTK_IS_FRAME(parent) &&
        gtk_frame_get_label_widget(GTK_FRAME(parent)) == GTK_WIDGET(label))
        wanted = parent;
    else if (!IntroducesNextField(label))
        wanted = nullptr;
    if (wanted != tied)
        gtk_label_set_mnemonic_widget(label, wanted);
}

void RetieWhenChanged(GObject* label, GParamSpec*, gpointer)
{
    Retie(GTK_LABEL(label));
}

void TieLabelsUnder(GtkWidget* widget, gpointer)
{
    static const char* const Watched = "strivora-ties-watched";
    if (GTK_IS_LABEL(widget))
    {
        Retie(GTK_LABEL(widget));
        // The toolkit ties its labels anew whenever a window's tab order changes.
        if (!g_object_get_data(G_OBJECT(widget), Watched))
        {
            g_object_set_data(G_OBJECT(widget), Watched, widget);
            g_signal_connect(widget, "notify::mnemonic-widget", G_CALLBACK(RetieWhenChanged),
                             nullptr);
        }
    }
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), TieLabelsUnder, nullptr);
}

AtkObject* AccessibleOf(wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    return widget ? gtk_widget_get_accessible(widget) : nullptr;
}

// The widgets a text goes to: the window's own, and for a scrolled window also the inner
// one that takes the focus; a combo box's text field is read as the combo box.
std::vector<AtkObject*> AccessiblesOf(wxWindow& window)
{
    std::vector<AtkObject*> accessibles;
    GtkWidget* outer = window.GetHandle();
    if (!outer)
        return accessibles;
    accessibles.push_back(gtk_widget_get_accessible(outer));
    if (window.m_wxwindow && window.m_wxwindow != outer)
        accessibles.push_back(gtk_widget_get_accessible(window.m_wxwindow));
    if (GTK_IS_COMBO_BOX(outer) && gtk_combo_box_get_has_entry(GTK_COMBO_BOX(outer)))
        if (GtkWidget* entry = gtk_bin_get_child(GTK_BIN(outer)))
            accessibles.push_back(gtk_widget_get_accessible(entry));
    return accessibles;
}
} // namespace

namespace Accessibility
{
void SetName(wxWindow& window, const wxString& name)
{
    for (AtkObject* accessible : AccessiblesOf(window))
        atk_object_set_name(accessible, name.utf8_str());
}

void SetNameWithin(wxWindow& field, const wxString& name)
{
    SetName(field, name);
    for (wxWindow* part : field.GetChildren())
        SetNameWithin(*part, name);
}

void NameDateField(wxDatePickerCtrl& field, const wxString& label)
{
    auto name = [&field, label]
    {
        const wxDateTime date = field.GetValue();
        SetNameWithin(field, date.IsValid() ? wxString::Format("%s: %s %s", label,
                                                               wxDateTime::GetWeekDayName(
                                                                   date.GetWeekDay()),
                                                               date.FormatISODate())
                                            : label);
    };
    name();
    field.Bind(wxEVT_DATE_CHANGED,
               [name](wxDateEvent& event)
               {
                   name();
                   event.Skip();
               });
}

void SetDescriptionWithin(wxWindow& field, const wxString& description)
{
    SetDescription(field, description);
    for (wxWindow* part : field.GetChildren())
        SetDescriptionWithin(*part, description);
}

void SetDescription(wxWindow& window, const wxString& description)
{
    for (AtkObject* accessible : AccessiblesOf(window))
        atk_object_set_description(accessible, description.utf8_str());
}

wxString GetName(wxWindow& window)
{
    AtkObject* accessible = AccessibleOf(window);
    const char* name = accessible ? atk_object_get_name(accessible) : nullptr;
    return name ? wxString::FromUTF8(name) : wxString();
}

wxString GetDescription(wxWindow& window)
{
    AtkObject* accessible = AccessibleOf(window);
    const char* description = accessible ? atk_object_get_description(accessible) : nullptr;
    return description ? wxString::FromUTF8(description) : wxString();
}

void SetRole(wxWindow& window, Role role)
{
    const std::vector<AtkObject*> accessibles = AccessiblesOf(window);
    if (accessibles.empty())
        return;
    // The inner widget of a scrolled window is the one that takes the focus.
    AtkObject* accessible = accessibles.size() > 1 && window.m_wxwindow
                                ? gtk_widget_get_accessible(window.m_wxwindow)
                                : accessibles.front();
    switch (role)
    {
    case Role::Chart:
        atk_object_set_role(accessible, ATK_ROLE_CHART);
        break;
    case Role::StatusBar:
        atk_object_set_role(accessible, ATK_ROLE_STATUSBAR);
        break;
    case Role::Calendar:
        atk_object_set_role(accessible, ATK_ROLE_CALENDAR);
        break;
    case Role::Tree:
        atk_object_set_role(accessible, ATK_ROLE_TREE);
        break;
    case Role::Document:
        atk_object_set_role(accessible, ATK_ROLE_DOCUMENT_TEXT);
        break;
    case Role::Dialog:
        // A reader reads a dialog's texts when it opens; a frame only by its title.
        atk_object_set_role(accessibles.front(), ATK_ROLE_DIALOG);
        break;
    }
}

void TieLabels(wxWindow& root)
{
    if (GtkWidget* widget = root.GetHandle())
        TieLabelsUnder(widget, nullptr);
}

void NameIconButtons(wxWindow& root)
{
    if (GtkWidget* widget = root.GetHandle())
        NameIconButtonsUnder(widget, nullptr);
}

Notice::Notice(wxWindow& window) : owner(window)
{
}

Notice::~Notice()
{
    if (object)
        g_object_unref(object);
}

void Notice::Say(const wxString& text)
{
    AtkObject* parent = AccessibleOf(owner);
    if (!parent || text.empty())
        return;
    if (!object)
    {
        object = ATK_OBJECT(g_object_new(strivora_notice_get_type(), nullptr));
        atk_object_set_role(object, ATK_ROLE_NOTIFICATION);
        atk_object_set_parent(object, parent);
    }
    atk_object_set_name(object, text.utf8_str());
    // A notification is read when it appears.
    atk_object_notify_state_change(object, ATK_STATE_SHOWING, TRUE);
}
} // namespace Accessibility
