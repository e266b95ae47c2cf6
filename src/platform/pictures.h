// Pictures of the windows, read from JPEG or BMP files. A picture that is missing or unreadable
// gives a null picture (the control keeps its plain background); it is never an error.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

class QPainter;

namespace vb {

// The picture in the file, whatever its extension says (the content decides the format);
// a null pixmap when the file is missing or not a readable picture.
QPixmap LoadPicture(const QString& path);

// Starts reading the pictures of these files on a thread of its own, while the caller goes on
// with other work: the first LoadPicture of each file then takes the picture already read (or
// waits for it) instead of reading the file itself. A picture read ahead serves one
// LoadPicture; a later one reads the file again.
void ReadPicturesAhead(const QStringList& paths);
// Drops what was read ahead and not yet taken (waiting for the reading to end), so that no
// later LoadPicture takes an old picture.
void ForgetPicturesReadAhead();

// Paints the picture stretched over `target`; a null picture paints nothing.
void PaintPicture(QPainter& painter, const QRect& target, const QPixmap& picture);

} // namespace vb
