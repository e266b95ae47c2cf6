/*
 * Shrinks a label's font so its caption fits the width. KeepCaptionWhole stores the font's points
 * per pixel of height and installs a CaptionFitter owned by the label. On each paint the full size
 * follows the current height, and the fitted size is applied when it differs: 12 points at 24
 * pixels gives 0.5, so 40 pixels allow 20.
 */
#include "mainwindow/fittedcaption.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>

namespace mainwin {

namespace {

const char* const kPointsPerPixel = "FullPointsPerPixelOfHeight";

class CaptionFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            auto* label = static_cast<QLabel*>(watched);
            const float full = float(label->property(kPointsPerPixel).toDouble() * label->height());
            const float points = FittedPointSize(label->font(), label->text(), label->contentsRect().width(), full);
            if (points > 0 && label->font().pointSizeF() != points) {
                QFont f = label->font();
                f.setPointSizeF(points);
                label->setFont(f);
            }
        }
        return false;
    }
};

} // namespace

float FittedPointSize(QFont font, const QString& text, int widthPx, float fullPoints)
{
    if (!(fullPoints > 0))
        return 0;
    float points = fullPoints;
    for (; points > 6; points -= 0.5f) {
        font.setPointSizeF(points);
        if (QFontMetricsF(font).horizontalAdvance(text) <= widthPx)
            break;
    }
    // The loop can stop below 6 (from 6.3 it ends at 5.8), so the floor of 6 is applied here.
    return std::max(points, 6.0f);
}

void KeepCaptionWhole(QLabel* label)
{
    if (!label || label->height() <= 0)
        return;
    label->setProperty(kPointsPerPixel, label->font().pointSizeF() / label->height());
    label->installEventFilter(new CaptionFitter(label));
}

} // namespace mainwin
