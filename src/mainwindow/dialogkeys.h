// The keys of a small window whose OK (or Close) button is both its default and its cancel
// button: Esc presses it, and so does Enter unless another button has the focus, which Enter
// presses instead.
#pragma once

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace mainwin {

// True when the key was one of these and has been handled.
inline bool DefaultCancelKey(QKeyEvent* e, QWidget* window, QPushButton* ok)
{
    if (e->key() == Qt::Key_Escape) {
        ok->click();
        return true;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(window->focusWidget()); button && button != ok)
            button->click();
        else
            ok->click();
        return true;
    }
    return false;
}

} // namespace mainwin
