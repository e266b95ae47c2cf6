/*
 * Paints a picture face over a push button. SetFace keeps the picture in a dynamic property and
 * installs a FacePainter owned by the button. On each paint with a non-null face, the filter
 * stretches the picture over the button, draws the caption centred on it (one pixel lower-right
 * while pressed) and consumes the event; otherwise the button paints itself.
 */
#include "mainwindow/buttonface.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QVariant>

namespace mainwin {

namespace {

const char* const kFace = "Face";

class FacePainter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        auto* button = static_cast<QPushButton*>(watched);
        const QPixmap face = Face(button);
        if (face.isNull())
            return false;
        QPainter p(button);
        p.drawPixmap(button->rect(), face);
        QRect text = button->rect();
        if (button->isDown())
            text.translate(1, 1);
        p.setFont(button->font());
        p.setPen(button->palette().color(button->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                         QPalette::ButtonText));
        p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
        return true;
    }
};

} // namespace

void SetFace(QPushButton* button, const QPixmap& face)
{
    if (!button)
        return;
    // The property is invalid only before the first SetFace, since a null pixmap still makes it
    // valid, so exactly one filter is ever installed.
    if (!button->property(kFace).isValid())
        button->installEventFilter(new FacePainter(button)); // once, with the first face
    button->setProperty(kFace, face);
    button->update();
}

QPixmap Face(const QPushButton* button)
{
    return button ? button->property(kFace).value<QPixmap>() : QPixmap();
}

} // namespace mainwin
