/*
 * Watches the application's events through a wxWidgets event filter and adjusts windows as they
 * are shown or focused. A show event ties labels, marks dialogs and hooks radio buttons in GTK,
 * whose own focus signal later does the choosing. A focus event on a spin control or single-line
 * text field only queues the selection of its text. The filter stays registered for the object's
 * lifetime and lets events continue to their handlers.
 */
#include "views/AccessSupport.h"

#include "views/Accessibility.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

namespace
{
void SelectTextAfterFocus(wxWindow& field)
{
    // A click places the cursor where it falls; only the keyboard selects the whole text.
    if (wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY))
        return;
    wxWeakRef<wxWindow> weak(&field);
    // After the toolkit's own idle work, which is where it announces the focus.
    wxTheApp->CallAfter(
        [weak]
        {
            // By now the field may be destroyed, which empties the weak reference, or the focus
            // may have moved on.
            if (!weak || wxWindow::FindFocus() != weak.get())
                return;
            if (auto* spin = dynamic_cast<wxSpinCtrl*>(weak.get()))
                spin->SetSelection(-1, -1);
            else if (auto* spinDouble = dynamic_cast<wxSpinCtrlDouble*>(weak.get()))
                spinDouble->SetSelection(-1, -1);
            else if (auto* text = dynamic_cast<wxTextCtrl*>(weak.get()))
                text->SelectAll();
        });
}
bool IsArrowKey(guint key)
{
    switch (key)
    {
    case GDK_KEY_Up:
    case GDK_KEY_Down:
    case GDK_KEY_Left:
    case GDK_KEY_Right:
    case GDK_KEY_KP_Up:
    case GDK_KEY_KP_Down:
    case GDK_KEY_KP_Left:
    case GDK_KEY_KP_Right:
        return true;
    default:
        return false;
    }
}

// Runs as a radio button gains the focus and looks at the event being handled: only an arrow key
// press chooses the button, so focus arriving by Tab leaves the choice as it was.
gboolean ChooseWhenReachedByArrow(GtkWidget* button, GdkEvent*, gpointer)
{
    GdkEvent* current = gtk_get_current_event();
    if (current && current->type == GDK_KEY_PRESS && IsArrowKey(current->key.keyval) &&
        !gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(button)))
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(button), TRUE);
    // GTK hands out a copy of the event, or null when none is being handled.
    if (current)
        gdk_event_free(current);
    // FALSE lets GTK's other focus handlers run.
    return FALSE;
}

void ChooseOnArrows(GtkWidget* widget, gpointer)
{
    static const char* const Hooked = "strivora-choose-on-arrows";
    if (GTK_IS_RADIO_BUTTON(widget) && !g_object_get_data(G_OBJECT(widget), Hooked))
    {
        // This mark keeps a window that is shown again from connecting the handler twice.
        g_object_set_data(G_OBJECT(widget), Hooked, widget);
        g_signal_connect(widget, "focus-in-event", G_CALLBACK(ChooseWhenReachedByArrow), nullptr);
    }
    // Unlike foreach, forall also visits a container's internal children.
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), ChooseOnArrows, nullptr);
}

// The radio boxes' buttons are the toolkit's own; the toolkit moves the focus between them
// on the arrow keys without choosing.
void ArrowsChooseUnder(wxWindow& window)
{
    if (dynamic_cast<wxRadioBox*>(&window) && window.GetHandle())
        ChooseOnArrows(window.GetHandle(), nullptr);
    for (wxWindow* child : window.GetChildren())
        ArrowsChooseUnder(*child);
}
} // namespace

AccessSupport::AccessSupport()
{
    // The toolkit selects a field's text as it takes the focus; done later instead, above.
    if (GtkSettings* settings = gtk_settings_get_default())
        g_object_set(settings, "gtk-entry-select-on-focus", FALSE, nullptr);
    wxEvtHandler::AddFilter(this);
}

AccessSupport::~AccessSupport()
{
    // wxWidgets holds a bare pointer to the filter, so it must be removed before the object goes.
    wxEvtHandler::RemoveFilter(this);
}

int AccessSupport::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    // Hiding a window sends the same event type, hence the IsShown test.
    if (type == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown())
    {
        if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()))
        {
            Accessibility::TieLabels(*window);
            ArrowsChooseUnder(*window);
            if (dynamic_cast<wxDialog*>(window))
                Accessibility::SetRole(*window, Accessibility::Role::Dialog);
        }
    }
    else if (type == wxEVT_SET_FOCUS)
    {
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        auto* text = dynamic_cast<wxTextCtrl*>(window);
        // If the event's object is no window, all three casts give null and the pointer is never
        // dereferenced. Multi-line text keeps its cursor.
        if (dynamic_cast<wxSpinCtrl*>(window) || dynamic_cast<wxSpinCtrlDouble*>(window) ||
            (text && text->IsSingleLine()))
            SelectTextAfterFocus(*window);
    }
    // Any other result would end the event's processing here.
    return Event_Skip;
}
