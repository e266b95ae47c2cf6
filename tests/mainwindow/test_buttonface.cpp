/*
 * Checks that a pixmap set as a button's face is what Face returns and paints over the whole
 * button, caption included, and that setting an empty pixmap takes it off again.
 */
#include "mainwindow/buttonface.h"

#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(ButtonFace, TheFaceCoversTheButtonUnderItsCaptionAndCanBeTakenOff)
{
    QPushButton button("Search");
    button.resize(120, 20);
    new QObject(&button); // a button may hold other helpers, as its mouse hooks
    QPixmap orange(10, 10);
    orange.fill(QColor(255, 200, 100));
    mainwin::SetFace(&button, orange);
    EXPECT_EQ(mainwin::Face(&button).cacheKey(), orange.cacheKey());
    const QImage painted = button.grab().toImage();
    EXPECT_EQ(painted.pixelColor(1, 1), QColor(255, 200, 100));
    // Pixel (118, 18) is near the far corner of the 120x20 button, so the 10x10 pixmap must be
    // stretched over all of it.
    EXPECT_EQ(painted.pixelColor(118, 18), QColor(255, 200, 100));

    mainwin::SetFace(&button, QPixmap());
    EXPECT_NE(button.grab().toImage().pixelColor(1, 1), QColor(255, 200, 100));
}
