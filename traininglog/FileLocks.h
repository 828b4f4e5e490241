#pragma once

#include <wx/string.h>

/// Whether files in `folder` take POSIX record locks. A home on a network file system
/// without a lock service answers every lock with "no locks available"; SQLite reads that
/// as a file held by another program and waits for a turn that never comes. Asked through
/// the lock call SQLite's own VFS uses. An unanswered question (the folder cannot be
/// written) counts as locks kept: the opening itself then says what is wrong.
bool FolderKeepsLocks(const wxString& folder);
