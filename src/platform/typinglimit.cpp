#include "platform/typinglimit.h"

#include <QLineEdit>
#include <algorithm>

namespace vb {

QString InsertedText(const QString& now, int selStart, int selLen, const QString& after, int afterCursor)
{
    const qsizetype tail = now.size() - selStart - selLen;
    if (selStart < 0 || tail < 0 || afterCursor < selStart || after.size() - afterCursor != tail)
        return QString();
    if (QStringView(after).left(selStart) != QStringView(now).left(selStart) ||
        QStringView(after).right(tail) != QStringView(now).right(tail))
        return QString();
    return after.mid(selStart, afterCursor - selStart);
}

bool InsertsText(const QString& before, const QString& after)
{
    // What stays at the front and at the back; anything between them in `after` is new.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    return after.size() > head + tail;
}

QString PartThatFits(const QString& inserted, int limit, int length, int selLen)
{
    if (limit <= 0)
        return inserted;
    qsizetype room = std::max(0, limit - (length - selLen));
    if (room >= inserted.size())
        return inserted;
    if (room > 0 && inserted.at(room - 1).isHighSurrogate())
        --room; // never half a character
    return inserted.left(room);
}

TypingLimit::TypingLimit(QLineEdit* box) : QValidator(box), m_box(box), m_before(box->text())
{
    connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { m_before = t; });
}

QValidator::State TypingLimit::validate(QString& input, int& pos) const
{
    // An undo leaves its step to redo, while an insertion drops the steps ahead: an undo may
    // bring back a longer text that the program had set.
    if (byProgram || limit <= 0 || input.size() <= limit || !InsertsText(m_before, input) || m_box->isRedoAvailable())
        return Acceptable;
    m_refused = Refused{input, pos};
    return Invalid;
}

void TypingLimit::insertWhatFits()
{
    // An undo or redo can leave a selection that starts before the text (seen after a redo of
    // a paste over a selection made backwards), which the next edit would apply to the wrong
    // characters: it is dropped.
    if (m_box->hasSelectedText() && m_box->selectionStart() < 0)
        m_box->deselect();
    if (!m_refused)
        return;
    const Refused refused = *m_refused;
    m_refused.reset();
    const QString now = m_box->text();
    const int selLen = m_box->selectionLength();
    const int selStart = selLen > 0 ? m_box->selectionStart() : m_box->cursorPosition();
    const QString inserted = InsertedText(now, selStart, selLen, refused.text, refused.cursor);
    const QString part = PartThatFits(inserted, limit, int(now.size()), selLen);
    if (!part.isEmpty())
        m_box->insert(part);
}

} // namespace vb
