/*
 * Builds everything the budget grid shows from the category records: the header texts, the rows,
 * the five category lists, the period total and the disposable cash. BuildBudget walks the records
 * twice, first the ordinary categories and then the card categories, and adds every live record's
 * row, list entries and sums as it goes. Money sums use the Currency try-operations, so an
 * overflowing sum sets the summary's flag instead of stopping the build. The window code takes the
 * summary and only draws it.
 */
#include "budget/budgetrows.h"

#include <QRegularExpression>

#include <algorithm>

namespace budget {

std::array<QString, 8> BudgetHeader(const QString& periodName)
{
    const QString p = vb::Trim(periodName);
    // Any other period name leaves the column 2 header blank.
    const bool known = p == QLatin1String("Monthly") || p == QLatin1String("Bi-Monthly") || p == QLatin1String("Weekly");
    return {QString(), "Category", known ? p : QString(), "Balance", "BudNum", "CCBankRecnum", "Pic Up/Down", "#Items"};
}

QString AmountTextCell(const QString& text)
{
    // Only a whole text that is a plain decimal, with an optional sign and surrounding spaces, is
    // reformatted: " 12.5" is shown as currency, while "abc" or "1e3" stay as typed. A number too
    // large for Currency is also shown as typed.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!number.match(text).hasMatch())
        return text;
    try {
        return vb::FormatCurrency(vb::Currency::fromText(text));
    } catch (const vb::OverflowError&) {
        return text;
    }
}

QString PeriodTotalCaption(const QString& periodName, vb::Currency budgetTotal)
{
    // The total is written as a plain number: a total of 1234.50 gives "Monthly Budget $ 1234.5".
    return periodName + QStringLiteral(" Budget $ ") + vb::PlainNumber(budgetTotal.toDouble());
}

BudgetSummary BuildBudget(const std::vector<rec::BudgetRec>& records, vb::Currency bankTotal)
{
    BudgetSummary s;
    // The lambda never throws: a failed add sets s.overflow and the build goes on, so the grid
    // still fills.
    auto add = [&s](vb::Currency& sum, vb::Currency v) {
        if (!vb::Currency::tryAdd(sum, v, sum))
            s.overflow = true;
    };
    for (int pass = 0; pass < 2; ++pass) {
        bool headingWritten = false;
        for (const rec::BudgetRec& b : records) {
            // Pass 0 takes records with CCBankRecnum 0 and pass 1 the rest, so card categories
            // always follow the ordinary ones, each group in file order.
            if (b.isDeleted() || (pass == 0) != (b.CCBankRecnum == 0))
                continue;
            // The heading is written only when at least one live card category exists.
            if (pass == 1 && !headingWritten) {
                BudgetRow h;
                h.kind = RowKind::CardHeading;
                h.cells[1] = QStringLiteral("Credit Cards");
                s.rows.push_back(h);
                headingWritten = true;
            }
            add(pass == 0 ? s.ordinaryBalances : s.cardBalances, b.BudBalance);
            try {
                // fromText throws OverflowError for an amount out of range; that also only sets
                // the flag.
                add(s.budgetTotal, vb::Currency::fromText(b.BudAmount.str()));
            } catch (const vb::OverflowError&) {
                s.overflow = true;
            }
            const QString name = b.BudName.trimmed();
            // The item count is clamped to 0..MaxItems for the sub-rows and the arrow, while cell
            // 7 keeps the stored count.
            const int items = std::clamp<int>(b.NumItems, 0, rec::BudgetRec::MaxItems);
            BudgetRow r;
            r.budNum = b.BudNum;
            r.cells[1] = name;
            r.cells[2] = AmountTextCell(b.BudAmount.str());
            r.cells[3] = vb::FormatCurrency(b.BudBalance);
            r.cells[4] = QString::number(b.BudNum);
            r.cells[5] = QString::number(b.CCBankRecnum);
            r.cells[6] = QString::number(b.ItemsExpanded);
            r.cells[7] = QString::number(b.NumItems);
            if (items > 0)
                r.arrow = b.ItemsExpanded == 0 ? Arrow::Down : Arrow::Up;
            s.rows.push_back(r);
            const ListItem item{name, b.BudNum};
            // Ordinary categories go to the category, items, from and to lists; card categories to
            // from, to, credit cards and category. The items list therefore never holds a card,
            // and the credit cards list holds only cards.
            if (pass == 0) {
                s.budCat.push_back(item);
                s.budItems.push_back(item);
                s.budFrom.push_back(item);
                s.budTo.push_back(item);
            } else {
                s.budFrom.push_back(item);
                s.budTo.push_back(item);
                s.creditCards.push_back(item);
                s.budCat.push_back(item);
            }
            for (int k = 0; k < items; ++k) {
                BudgetRow sub;
                sub.kind = RowKind::SubCategory;
                sub.budNum = b.BudNum;
                sub.cells[1] = QStringLiteral("~ ") + b.ItemName[k].trimmed();
                sub.cells[2] = AmountTextCell(b.ItemAmount[k].trimmed());
                // Sub-rows are hidden only when ItemsExpanded is 0; any other value shows them,
                // matching the up arrow.
                sub.hidden = b.ItemsExpanded == 0;
                s.rows.push_back(sub);
            }
        }
    }
    // Disposable cash is the bank total less both balance groups: bank 1000, ordinary 300, cards
    // 200 gives 500.
    vb::Currency d = bankTotal;
    if (!vb::Currency::trySub(d, s.ordinaryBalances, d) || !vb::Currency::trySub(d, s.cardBalances, d))
        s.overflow = true;
    s.disposableCash = d;
    return s;
}

} // namespace budget
