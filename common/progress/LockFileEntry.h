#pragma once

#include <string>

/// Opens the installer's lock file at `path` for writing, or puts a new one
/// there, and returns the descriptor (close-on-exec); -1 with `reason` set
/// (the system's error text, or why the entry is no lock file) when the
/// entry at the path is refused or nothing can be put there.
///
/// The folder of the lock file is world-writable (/tmp), so what is at the
/// path is taken as the lock file only when it is one an installer made: a
/// regular file of root's, with mode 0600 and one link. Any other entry of
/// another user (file, link, FIFO, folder), and a file of root's with
/// another mode or more than one link, is no installer's lock. It is never
/// opened as one nor changed: a new file, made beside it under a random name
/// (O_EXCL, O_NOFOLLOW, mode 0600), is renamed over it in one step, which
/// root may do in a sticky folder and which no user can undo or race, since
/// nobody may remove root's entry. The entry taken away is removed (a folder
/// kept filled stays under the new file's former name), and `warning` then
/// says what it was and whose. The same happens when the path is empty. An
/// entry of root's own that is no regular file (a folder, a link, a FIFO) is
/// refused.
///
/// Two installers that find no lock file at once must end up on the same
/// one: each would otherwise rename its own file over the one the other
/// just put there and locked. So an entry is replaced only under an
/// exclusive lock on a file in a folder that only root may write (the lock
/// file's own folder when it is such, else /run), after a second look
/// finds it still no lock file; nobody else can take that lock. Where no
/// such folder exists, replacements go on without it.
int openLockFileEntry(const std::string& path, std::string& reason, std::string& warning);
