// Putting back what an unfinished or failed save changed, from its journal: the old bytes of
// every record, the old length of every file, and the file steps undone, last first. Nothing
// outside the journal's folder is opened, no link is followed, no file with another name (a
// hard link) is touched, no file is made longer, and a file changed since the save (one that
// is not as the save left it at any point of its writing) is left alone.
#pragma once

#include "platform/journal.h"

namespace vb::journal {

// Puts every touched file of the journal back and undoes its file steps, last first. Every
// file is opened and checked before anything is written; raises a RecordFileError naming the
// journal when it cannot be used, else the file that could not be put back. False when every
// file was already as before the save, so that nothing had to be changed.
bool RollBack(const QString& folder, const Journal& j);

// Removes files a finished save set aside to be removed: only the names a save sets aside, and
// only regular files.
void RemoveSetAside(const QString& folder);

} // namespace vb::journal
