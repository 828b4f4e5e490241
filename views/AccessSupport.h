#pragma once

#include <wx/eventfilter.h>

/// What every window needs for a screen reader and the keyboard, done as windows appear rather
/// than in each: labels tied to what they name, dialogs read as dialogs, a field's text
/// selected only after its focus is announced (selected at once, the selection reached the
/// reader first and the field was read as "160 selected", without its name), and the arrow
/// keys in a group of radio buttons choosing, not only moving.
class AccessSupport : public wxEventFilter
{
public:
    AccessSupport();
    ~AccessSupport() override;
    AccessSupport(const AccessSupport&) = delete;
    AccessSupport& operator=(const AccessSupport&) = delete;

    int FilterEvent(wxEvent& event) override;
};
