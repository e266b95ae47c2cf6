// Pictures of the windows, read from JPEG or BMP files. A picture that is missing or unreadable
// gives a null picture (the control keeps its plain background); it is never an error.
#pragma once

#include <QPixmap>
#include <QString>

class QPainter;

namespace vb {

// The picture in the file, whatever its extension says (the content decides the format);
// a null pixmap when the file is missing or not a readable picture.
QPixmap LoadPicture(const QString& path);

// Paints the picture stretched over `target`; a null picture paints nothing.
void PaintPicture(QPainter& painter, const QRect& target, const QPixmap& picture);

} // namespace vb
