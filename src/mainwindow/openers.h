// Opening the program's own documents and its web pages with the desktop's programs. A document
// opens only when it is an existing file inside the program folder, and an address only when it
// is an http or https address; anything else is refused with a message.
#pragma once

#include <QString>

namespace mainwin {

// Whether `path`, with links followed, names an existing file inside `folder`.
bool IsFileInsideFolder(const QString& path, const QString& folder);
// Opens AppPath + "/" + `relative` (e.g. "Help/UserManual.htm"). False after a message.
bool OpenProgramDocument(const QString& relative);
// Opens the user manual, Help/UserManual.htm. False after a message.
bool OpenUserManual();
// Opens the address in the web browser. False after a message.
bool OpenWebPage(const QString& address);

// The addresses of the program's web pages, kept in the user's settings (section "Options").
QString VideosAddress();
QString HomePageAddress();
QString HomePageName(); // the caption of the About box's home-page button

} // namespace mainwin
