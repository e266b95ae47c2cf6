// What an input method commits is judged as the same keys typed one after another: a box or
// list that stops typing at a length stops a commit there too.
#include "support/windowfixture_budget.h"

#include <QInputMethodEvent>

#include <limits>

using namespace budgetfixture;

namespace {

QLineEdit* EditPartOf(QWidget* box)
{
    auto* list = qobject_cast<QComboBox*>(box);
    return list ? list->lineEdit() : static_cast<QLineEdit*>(box);
}

// A box or list that stops typing at its length, and how its pane is opened.
struct LimitedBox {
    const char* box;
    int menuItem;
    QAbstractButton* option; // of the pane, when it has them
    QWidget* target;
    int limit;
};

class ComposedTyping : public BudgetWindowTest {
protected:
    void SetUp() override
    {
        BudgetWindowTest::SetUp();
        writeStandardBudget();
        open();
    }
    // Opens the box's pane and types `text` into it, emptied first, as the user does.
    void typeAfresh(const LimitedBox& c, const QString& text)
    {
        chooseAccountsItem(c.menuItem);
        if (c.option)
            QTest::mouseClick(c.option, Qt::LeftButton);
        ASSERT_TRUE(c.target->isVisible());
        QTest::mouseClick(EditPartOf(c.target), Qt::LeftButton);
        QTest::keyClick(c.target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(c.target, Qt::Key_Backspace);
        QTest::keyClicks(c.target, text);
        ASSERT_EQ(EditPartOf(c.target)->text(), text);
    }
};

} // namespace

TEST_F(ComposedTyping, ACommitStopsWhereTypingStops)
{
    const LimitedBox cases[] = {
        {"payee", 0, nullptr, w->cmbDesc, 70},
        {"category name", 7, nullptr, w->cmbBudCat, 20},
        {"new account name", 1, w->optAcct[0], w->txtnewacct, 30},
        {"account name in a rename", 1, w->optAcct[1], w->cmbBankAccts, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const QString typed(c.limit - 2, 'x');
        typeAfresh(c, typed);

        QInputMethodEvent commit;
        commit.setCommitString("abcdef");
        QApplication::sendEvent(c.target, &commit);
        EXPECT_EQ(EditPartOf(c.target)->text(), typed + "ab");
    }
}

// An input method that corrects the character just typed commits its replacement over it. In
// a full box that is typing over the character, which the box takes or refuses: it is never
// left a character short, the old one gone and nothing in its place.
TEST_F(ComposedTyping, ACommitOverTheLastCharacterOfAFullBoxKeepsItsLength)
{
    const LimitedBox cases[] = {
        {"payee", 0, nullptr, w->cmbDesc, 70},
        {"new account name", 1, w->optAcct[0], w->txtnewacct, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const QString typed = QString(c.limit - 1, 'x') + QLatin1Char('e');
        typeAfresh(c, typed);

        QInputMethodEvent commit;
        commit.setCommitString(QString(QChar(0xE9)), -1, 1);
        QApplication::sendEvent(c.target, &commit);
        const QString now = EditPartOf(c.target)->text();
        EXPECT_TRUE(now == typed || now == typed.chopped(1) + QChar(0xE9)) << now.size() << " characters";
    }
}

// A commit whose range to replace starts past the end of the text replaces nothing there: the
// box never fills the gap with blanks, stays within its limit, and a start near the largest
// number does not make it build a huge text.
TEST_F(ComposedTyping, ACommitReplacingPastTheEndStaysWithinTheBox)
{
    const LimitedBox cases[] = {
        {"memo", 0, nullptr, w->txtBoxMemo, 100},
        {"payee", 0, nullptr, w->cmbDesc, 70},
        {"new account name", 1, w->optAcct[0], w->txtnewacct, 30},
    };
    for (const auto& c : cases)
        for (const int start : {500, std::numeric_limits<int>::max() - 1}) {
            SCOPED_TRACE(testing::Message() << c.box << " from " << start);
            const QString typed(c.limit - 2, 'x');
            typeAfresh(c, typed);
            QTest::keyClick(c.target, Qt::Key_Home);

            QInputMethodEvent commit;
            commit.setCommitString("abcdef", start, 3);
            QApplication::sendEvent(c.target, &commit);
            EXPECT_EQ(EditPartOf(c.target)->text(), typed + "ab");
        }
}
