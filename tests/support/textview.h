// What a text box shows of its text.
#pragma once

#include <QLineEdit>
#include <gtest/gtest.h>

// Whether the box shows its text from the first character: the cursor is at the start and,
// once the box is painted (which places the visible part), inside the box.
inline ::testing::AssertionResult ShowsItsStart(QLineEdit* box)
{
    if (box->cursorPosition() != 0)
        return ::testing::AssertionFailure() << "the cursor is at " << box->cursorPosition();
    box->grab();
    const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (!box->rect().contains(cursor.center()))
        return ::testing::AssertionFailure() << "the start is scrolled out of view, to x " << cursor.center().x();
    return ::testing::AssertionSuccess();
}
