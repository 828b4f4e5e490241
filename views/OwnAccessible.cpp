#include "views/OwnAccessible.h"

#include <gtk/gtk.h>

// GLib's type macros cast the C way.
#pragma GCC diagnostic ignored "-Wold-style-cast"

namespace
{
const char* const AccessibleKey = "strivora-own-accessible";

// The toolkit's windows all share one widget class, whose accessible object is a container
// of the child widgets. A window marked with its own object answers with it; every other
// window keeps the class's own answer.
AtkObject* (*classGetAccessible)(GtkWidget*) = nullptr;

AtkObject* GetOwnOrClassAccessible(GtkWidget* widget)
{
    if (gpointer own = g_object_get_data(G_OBJECT(widget), AccessibleKey))
        return ATK_OBJECT(own);
    return classGetAccessible(widget);
}

bool AnswerWithOwn(GtkWidget* widget)
{
    GtkWidgetClass* widgetClass = GTK_WIDGET_GET_CLASS(widget);
    if (widgetClass->get_accessible == GetOwnOrClassAccessible)
        return true;
    // One class for every window of the toolkit; should a second ever appear, it keeps its
    // own answer and its windows stay unexposed rather than answering with the wrong function.
    if (classGetAccessible)
        return false;
    classGetAccessible = widgetClass->get_accessible;
    widgetClass->get_accessible = GetOwnOrClassAccessible;
    return true;
}
} // namespace

void AnswerWith(GtkWidget* widget, AtkObject* accessible)
{
    if (!widget || !AnswerWithOwn(widget))
        return;
    g_object_set_data_full(G_OBJECT(widget), AccessibleKey, g_object_ref(accessible),
                           g_object_unref);
}
