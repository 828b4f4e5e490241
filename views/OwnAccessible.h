#pragma once

typedef struct _GtkWidget GtkWidget;
typedef struct _AtkObject AtkObject;

/// Has a window answer a screen reader with an accessible object of our own (a table of
/// cells, a document of blocks) instead of the toolkit's container of child widgets. The
/// widget keeps a reference to it as long as it lives; a reader may keep it longer.
void AnswerWith(GtkWidget* widget, AtkObject* accessible);
