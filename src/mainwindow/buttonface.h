// Buttons with a picture face: the menu items paint a picture stretched over the whole button
// with their caption on it, and change the picture to light up under the mouse.
#pragma once

#include <QPixmap>

class QPushButton;

namespace mainwin {

// Gives the button the face (a null picture goes back to the plain button).
void SetFace(QPushButton* button, const QPixmap& face);
// The face the button shows now (null when it has none).
QPixmap Face(const QPushButton* button);

} // namespace mainwin
