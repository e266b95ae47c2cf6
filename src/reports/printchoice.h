// The print panel's choices read without the window: the checks of the transaction list in
// the order they are made, the rows a count asks for, and the records a date range takes.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace reports {

enum class PanelProblem {
    None,
    NoAccount,    // no entry of the account list chosen
    ZeroCount,    // the count box reads "0"
    MissingDate,  // no count and a date box empty
    InvalidDate,  // no count and a date that is no date
    ToBeforeFrom, // no count and the To date before the From date
};

struct TransChoice {
    bool accountChosen = false;
    QString count; // the count box
    QString from;  // the From date box
    QString to;    // the To date box
};

// The first check of the transaction list that fails, in the panel's order.
PanelProblem CheckTransChoice(const TransChoice& choice);
// The panel's message for a problem (the invalid date has a message box of its own instead).
QString PanelMessage(PanelProblem problem);

// The first record of a last-N print of a file of `records` records: 1 for "All", else the
// N-th record from the end, 1 when the count reaches the file's size (counts of any length
// saturate instead of overflowing). nullopt when the count asks for nothing (its leading
// digits spell 0, or it has none).
std::optional<int> LastNFirst(const QString& count, int records);

// A stored transaction date read by the rules of the entry pane: "m/d/yy" in the window
// 1930-2029, or "m/d/yyyy" with a four-digit year as written. nullopt when it is no date.
std::optional<QDate> StoredDate(const QString& stored);

// The record numbers (1-based, ascending) whose stored date lies from `from` to `to`, both
// included; records whose date is no date are left out.
std::vector<int> RecordsInRange(const QStringList& storedDates, const QDate& from, const QDate& to);

} // namespace reports
