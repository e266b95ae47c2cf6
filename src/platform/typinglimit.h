// The typing limit of a text box (its MaxLength). Every change of the box counts as the
// user's, except the program setting the text: what is typed, pasted (by keys, by the box's
// own menu or with the middle button), dropped or composed goes in at the cursor, over the
// selection, cut to the room the limit leaves; a key with no room left is refused. Text the
// program sets is kept whole, however long, and so is an undo that brings such a text back.
//
// An insertion that does not fit is refused whole while the box edits, which puts the text,
// the cursor and the selection back as they were and keeps the undo steps (rewriting the text
// instead would lose them). Once the event or menu action that made the insertion is over,
// the box inserts the part that fits through insertWhatFits(), as one more undo step.
#pragma once

#include <QString>
#include <QValidator>
#include <optional>

class QLineEdit;

namespace vb {

// The text that an insertion put into `now` (a box's text with the selection from selStart,
// selLen characters long, or the cursor at selStart) when it made `after`, with the cursor at
// `afterCursor` behind what it inserted; empty when `after` is no insertion there.
QString InsertedText(const QString& now, int selStart, int selLen, const QString& after, int afterCursor);

// Whether `after` holds characters that `before` did not: an insertion, or a replacement, as
// against characters only taken away.
bool InsertsText(const QString& before, const QString& after);

// The part of `inserted` that fits a box of `limit` characters (0 = no limit) holding `length`
// characters of which selLen are selected and will be replaced.
QString PartThatFits(const QString& inserted, int limit, int length, int selLen);

class TypingLimit : public QValidator {
public:
    explicit TypingLimit(QLineEdit* box);

    int limit = 0;          // 0 = no limit
    bool byProgram = false; // set while the program sets the text

    State validate(QString& input, int& pos) const override;

    // Inserts, at the cursor, the part that fits of an insertion refused since forget(), if
    // any; the box calls it once an event or menu action is over.
    void insertWhatFits();
    // Drops a refused insertion that no event or action of the box made.
    void forget() { m_refused.reset(); }

private:
    struct Refused {
        QString text;
        int cursor;
    };
    QLineEdit* m_box;
    QString m_before; // the box's text before the edit being judged
    mutable std::optional<Refused> m_refused;
};

} // namespace vb
