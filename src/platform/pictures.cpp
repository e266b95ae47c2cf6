#include "platform/pictures.h"

#include <QImageReader>
#include <QPainter>

namespace vb {

QPixmap LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return QPixmap();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void PaintPicture(QPainter& painter, const QRect& target, const QPixmap& picture)
{
    if (!picture.isNull())
        painter.drawPixmap(target, picture);
}

} // namespace vb
