/*
 * Holds the help topics as structured sections and turns them into fixed-width display text on
 * request. BuildTopics describes every topic once, and Topics caches the result on first use.
 * LayoutTopic sends each section through Centred for its heading and Wrap for its paragraphs and
 * numbered points, then joins the lines with CR LF. TopicTitle and TopicText take a 1-based topic
 * number and look up the cached list.
 */
#include "mainwindow/tiptexts.h"

#include <algorithm>
#include <array>

namespace tips {

namespace {

const QString CrLf = QStringLiteral("\r\n");
// Wrap's limit counts the indent and any number prefix as part of the line.
constexpr int LineWidth = 84;
// Centring works on this width rather than LineWidth, so headings sit a little to the right of the
// text's middle.
constexpr int CentreWidth = 96;
// Blanks in front of every paragraph, point number and closing line.
constexpr int PointIndent = 2;

// Breaks `text` into lines of at most LineWidth characters: the first starts with `first`,
// the others with `rest` blanks.
QStringList Wrap(const QString& text, const QString& first, int rest)
{
    QStringList lines;
    QString line = first;
    bool lineHasWord = false;
    // Splitting on single blanks with SkipEmptyParts merges runs of blanks and drops leading and
    // trailing ones, so the spacing inside the source text never reaches the output.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        // A break happens only once the line already holds a word. A single word longer than the
        // room left is therefore kept whole, and that line may run past LineWidth.
        if (lineHasWord && line.size() + 1 + word.size() > LineWidth) {
            lines << line;
            // Continuation lines carry only blanks, rest of them, so wrapped text lines up under
            // the first line's text rather than under its number.
            line = QString(rest, QLatin1Char(' '));
            lineHasWord = false;
        }
        if (lineHasWord)
            line += QLatin1Char(' ');
        line += word;
        lineHasWord = true;
    }
    // Text with no words gives no lines at all, not even the `first` prefix on its own.
    if (lineHasWord)
        lines << line;
    return lines;
}

QString Centred(const QString& heading)
{
    // The width comes from the trimmed heading, but the untrimmed heading is appended, so trailing
    // blanks survive. With "Budget Window" (13 characters), (96 - 13) / 2 = 41 blanks are added. A
    // trimmed heading of 71 characters or more would give 12 or fewer, which is raised to 13.
    const int blanks = std::clamp((CentreWidth - int(heading.trimmed().size())) / 2, 13, 64);
    return QString(blanks, QLatin1Char(' ')) + heading;
}

// The title is returned on its own by TopicTitle; only the sections go through LayoutTopic.
struct Topic {
    QString title;
    std::vector<TopicSection> sections;
};

// Each section below is written as {heading, intro, points, closing}, with {} for an absent intro
// or closing. There are fourteen topics in the order of their numbers. TopicTitle and TopicText
// check only against TopicCount, so the count here must stay equal to it.
std::vector<Topic> BuildTopics()
{
    return {
        {"Using the Bank Accounts Window",
         {{"Using the Bank Accounts window", {},
           {"Left-click an account name to open that account: its register appears below and you "
            "can enter a transaction for it.",
            "Right-click an account name to transfer money between that account and another one.",
            "Hold Shift and right-click anywhere in the table to copy all the accounts to the "
            "clipboard. A box asks you to confirm first."},
           {}}}},
        {"Using Budget Categories and Credit Card Payments",
         {{"Using Budget Categories ", {},
           {"Give a transaction a budget category, and the category's balance (the money left to "
            "spend in it) drops by the transaction's amount.",
            "When the amount is more than the category's balance, pressing Enter lets you choose "
            "to take the money from disposable cash.",
            "Choose None to take the whole amount from disposable cash.",
            "In a credit card account the money moves from the chosen category to the card's "
            "balance, ready for the card to be paid."},
           {}},
          {"Using the Credit Card Payment", {},
           {"A payment to a credit card is entered in the card's register for you.",
            "The payment lowers the card's budget balance by the amount paid."},
           {}}}},
        {"Balancing Your Account",
         {{"Balancing Your Account", {},
           {"Enter the statement date, the starting balance and the ending balance from your "
            "bank statement.",
            "Enter the transactions on the statement that are not in the register yet. They are "
            "listed under New Transactions.",
            "Tick each transaction that appears on the statement.",
            "As you tick, the difference between the statement and the register is shown.",
            "When the difference reaches zero, the account is balanced.",
            "Make sure that every transaction on the statement has been ticked."},
           "When everything agrees, press Okay."}}},
        {"Using Check Numbers ",
         {{"Using Check Numbers", {},
           {"Press \"Enter check #\" to type a check number. Automatic numbering starts, or starts "
            "again, from the number you type.",
            "Press \"Next check #\" to take the next number in turn.",
            "An example: you start with check 100 and carry on with 101, 102, 103 and 104.",
            "Then a book of older checks turns up: press \"Enter check #\", type 96 and carry on "
            "to 99.",
            "The next number, 100, is already used, so you are warned about the duplicate.",
            "Press \"Enter check #\", type 105 and carry on from there."},
           {}}}},
        {"Dates, Amounts, Payee List and unclearing transactions",
         {{"Entering Dates and Amounts", {},
           {"Pick a date from the calendar that drops down from a date box, or type it as "
            "mm/dd/yy.",
            "Work an amount out on the calculator that drops down from an amount box, or type it "
            "on the keyboard."},
           {}},
          {"Payee List", {},
           {"Every account keeps its own payee list.",
            "Press Add to put the payee shown into the list, and Remove to take it out."},
           {}},
          {"Unclearing a Transaction  ", {},
           {"Click the transaction in the register.",
            "Click the check mark under the bank statement date, or change that date.",
            "Take care: this undoes part of a statement that was balanced."},
           {}}}},
        {"Using the Open Transactions List",
         {{"Using the Open Transactions List", {},
           {"Left-click a check box to mark a transaction cleared; click it again to mark it "
            "uncleared.",
            "Left-click a transaction to change it.",
            "You may add new transactions while balancing. They are listed under New "
            "Transactions."},
           {}},
          {"Time Saver Tip ", {},
           {"Many small purchases can be entered as one transaction whose amount is their total.",
            "Add them up with the calculator and enter the total under one payee, such as "
            "Miscellaneous Purchases."},
           {}}}},
        {"Budget Window",
         {{"Budget Window", {},
           {"The monthly budget is the amount you set aside for a category every month.",
            "The balance is what is left in a category. It drops with every transaction of that "
            "category.",
            "Money is moved into a category with Transfer Money on the Budget menu, or by "
            "right-clicking the category.",
            "Disposable cash is the money not budgeted: the total of all accounts less the "
            "current budget balance.",
            "The up/down arrow shows or hides a category's sub-categories.",
            "Left-click a category to change it.",
            "Right-click a category to open the budget transfers.",
            "Hold Shift and right-click to copy the budget to the clipboard. A box asks you to "
            "confirm first."},
           {}}}},
        {"Budget Transfer List",
         {{"Change a Budget Transfer ", {},
           {"Left-click a transfer in the list, change what you need and press the change "
            "button."},
           {}},
          {"Reduce the budget transfer list  ",
           "Transfers taken off the list are not undone: every balance stays as it is.",
           {"To remove one transfer: left-click it, right-click it and answer Yes.",
            "To remove a range: left-click the first transfer, hold Ctrl and left-click the last, "
            "then right-click and answer Yes."},
           {}}}},
        {"Using the Transaction Register",
         {{"The Transaction Register", {},
           {"Left-click a transaction to change it.",
            "Left-click a blank row to start a new transaction.",
            "Drag the edge of a column in the first row to make the column wider.",
            "Hold Shift and right-click to copy all the transactions to the clipboard. A box asks "
            "you to confirm first.",
            "To copy a range, left-click the first transaction, hold Ctrl and left-click the "
            "last, then right-click."},
           {}}}},
        {"Transaction Search",
         {{"Transaction Search", {},
           {"Choose one account, or All to search every account.",
            "Pressing any key in a date box selects all dates; in an amount box, all amounts.",
            "The payee and memo boxes find any part of a word.",
            "To see a past statement again, choose the account and the statement date."},
           {}}}},
        {"Quick Transaction Entry",
         {{"Use an Existing Transaction as the start for a New Transaction    ", {},
           {"Left-click a transaction in the register.",
            "Change what differs, such as the check number or the date.",
            "Press New to enter it as a new transaction."},
           {}},
          {"Change a Transaction       ", {},
           {"Left-click the transaction, change it and press Change."},
           {}}}},
        {"View Button",
         {{"View Button ", {},
           {"Limit the register to the current year or month: scrolling becomes easier and "
            "faster.",
            "To see all the transactions again, press View and type All in the date box."},
           {}}}},
        {"Budget Category",
         {{"Budget Category ", {},
           {"Choose the budget period first, and keep your amounts in step with it.",
            "Type a new category name, or pick a category to rename or remove it.",
            "Enter the amount for the period, or itemise it in sub-categories; their total is "
            "shown.",
            "A category holds up to 15 sub-categories.",
            "Removing a category that still has a balance moves its money to disposable cash.",
            "Move within the budget box with the mouse or the Up and Down keys, and press Enter "
            "to enter the data."},
           {}}}},
        {"Budget Transfers",
         {{"Budget Transfers",
           "Moving money into categories is budgeting. Money not budgeted yet is disposable "
           "cash. A transfer from it raises a category's balance, and every purchase in that "
           "category lowers it again.",
           {"Transfer money between two categories, or to and from \"Disposable Cash.\".",
            "Click a transfer in the list to change it.",
            "The monthly budget transfer moves the whole current budget from disposable cash "
            "into all the categories at once.",
            "Removing the monthly budget transfer undoes it."},
           {}}}},
    };
}

const std::vector<Topic>& Topics()
{
    // Built once on first use; C++ makes this static's initialisation safe even if two threads
    // arrive at once.
    static const std::vector<Topic> topics = BuildTopics();
    return topics;
}

} // namespace

QString LayoutTopic(const std::vector<TopicSection>& sections)
{
    // The text opens with two empty lines before the first heading.
    QStringList lines{QString(), QString()};
    for (size_t s = 0; s < sections.size(); ++s) {
        const TopicSection& section = sections[s];
        // One empty line separates consecutive sections; none follows the last.
        if (s > 0)
            lines << QString();
        // Each heading is followed by an empty line.
        lines << Centred(section.heading) << QString();
        const QString paragraphIndent(PointIndent, QLatin1Char(' '));
        if (!section.intro.isEmpty())
            lines << Wrap(section.intro, paragraphIndent, PointIndent) << QString();
        for (int p = 0; p < section.points.size(); ++p) {
            // Numbering starts again at 1 in each section.
            const QString number = QStringLiteral("%1. ").arg(p + 1);
            // The continuation indent adds the number's own length. "3. " gives 2 + 3 = 5 blanks,
            // and "10. " gives 6, so wrapped lines start under the point's first word.
            lines << Wrap(section.points[p], paragraphIndent + number,
                          PointIndent + int(number.size()));
        }
        // A closing line is set apart from the points by an empty line and is not numbered.
        if (!section.closing.isEmpty())
            lines << QString() << Wrap(section.closing, paragraphIndent, PointIndent);
    }
    // The lines are joined with CR LF between them, with none after the last line. For example, a
    // heading with two short points yields "", "", the centred heading, "", "  1. …" and "  2. …".
    return lines.join(CrLf);
}

QString TopicTitle(int k)
{
    // Numbers are 1-based; 0, negatives and anything above TopicCount give an empty string.
    if (k < 1 || k > TopicCount)
        return {};
    // Topic k sits at position k - 1, so k = 1 reads the first entry.
    return Topics()[size_t(k - 1)].title;
}

QString TopicText(int k)
{
    if (k < 1 || k > TopicCount)
        return {};
    // The text is laid out afresh on every call; only the topic data is cached.
    return LayoutTopic(Topics()[size_t(k - 1)].sections);
}

} // namespace tips
