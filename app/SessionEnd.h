#pragma once

/// Ends the program as the runner would close it, settings saved, when the session ends
/// (SIGTERM at logout or shutdown) or the terminal asks (SIGINT, SIGHUP): every open dialog
/// and message box is answered "cancel", dialogs opened from then on return at once,
/// messages not shown yet go to the terminal, and the window closes once the main loop is
/// back in charge. A second signal changes nothing. Safe to call more than once; the
/// earlier it is called, the smaller the time after exec in which a signal kills the
/// process outright.
void EndSessionOnSignals();

/// Whether a session end is under way.
bool IsSessionEnding();
