#pragma once

#include <functional>

class wxWindow;

/// What the runner can do with a logged run wherever it is shown (the runs list, its page):
/// each by the run's log entry id. The application fills them in; a pane or page calls them
/// and leaves what they do to it.
struct RunCommands
{
    std::function<void(long long id)> open;
    /// Time, distance, pulse, effort, notes and which training it was.
    std::function<void(long long id)> edit;
    /// At once, without a question: the removal can be taken back (undoRemove).
    std::function<void(long long id)> remove;
    /// The run's day becomes the chosen day: the Today pane and the calendar follow.
    std::function<void(long long id)> showDay;
    /// Brings the run removed last back; nothing when there is none.
    std::function<void()> undoRemove;
};

/// The context menu of a run: Open (Enter), Edit... (F2), Delete (Delete), Show its day
/// (Ctrl+G), and "Undo delete" when
/// `canUndo`; shown at the pointer over `window`, each item calling its command.
void ShowRunMenu(wxWindow& window, const RunCommands& commands, long long id, bool canUndo);
