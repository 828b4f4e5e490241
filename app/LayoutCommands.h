#pragma once

#include "app/LayoutDialogs.h"
#include "app/Layouts.h"
#include "app/MyFrame.h"

#include <functional>

/// The Perspective menu: load, save and delete the named layouts of the docking manager.
/// The application hands it the layouts, the manager of the frame that exists now, what a
/// loaded layout needs besides the manager's own Update, and the dialogs that ask.
class LayoutCommands
{
public:
    LayoutCommands(Layouts& layouts, std::function<AuiManagerPtr()> manager,
                   std::function<void()> afterLoad, LayoutDialogs dialogs);

    /// Replaces the dialogs (tests answer them themselves).
    void SetDialogs(const LayoutDialogs& replacement) { dialogs = replacement; }

    /// Load and Delete have something to offer.
    bool HasLayouts() const { return !layouts.perspectives.empty(); }
    /// Asks for a layout and shows it; it becomes the current one.
    void Load();
    /// Asks for a name and keeps the arrangement on screen under it.
    void Save();
    /// Asks for layouts to forget; "Default" stays.
    void Delete();

private:
    Layouts& layouts;
    std::function<AuiManagerPtr()> manager;
    std::function<void()> afterLoad;
    LayoutDialogs dialogs;
};
