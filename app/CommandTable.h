#pragma once

#include <wx/event.h>
#include <wx/menuitem.h>

#include <functional>
#include <vector>

class wxMenuBar;

/// The menus of the menu bar, in their order; a command of no menu is a pane's button only.
enum class MenuName
{
    None,
    File,
    Edit,
    Perspective,
    Help
};

enum CommandFlag : unsigned
{
    /// A line above the item in its menu.
    SeparatorBefore = 1u << 0,
    /// A pane's button of the same id does the same.
    AlsoButton = 1u << 1,
};

/// One command: where the menu bar shows it, what it does and when it can be done. A new
/// command is one row and its handler.
struct CommandRow
{
    int id;
    MenuName menu;
    /// The item's text with its mnemonic, untranslated (marked with wxTRANSLATE).
    const char* text;
    /// The status bar's text for the item, untranslated.
    const char* help;
    /// "Ctrl+S" or empty; the same in every language.
    const char* accelerator;
    std::function<void()> handler;
    /// Empty: always enabled.
    std::function<bool()> enabled = {};
    /// A check item shows this; empty for a plain item.
    std::function<bool()> checked = {};
    /// CommandFlag bits.
    unsigned flags = 0;
};

/// The menu bar of the rows, each menu with its items in the rows' order.
wxMenuBar* MakeMenuBar(const std::vector<CommandRow>& rows);
/// Hands each row's events (menu item, button, enabled and check state) to its handler and
/// rules; `target` is where every window's commands end up.
void BindCommands(wxEvtHandler& target, const std::vector<CommandRow>& rows);
