// Combo box with the events and list rules the windows rely on. Events are Qt signals (the
// style of controls.h: in/out arguments by reference, direct connections only).
//
//   Click       the user chose an item (even the one already chosen), or code set ListIndex
//               to an item (every time, also to the index it already holds). Setting -1
//               raises nothing; Locked refuses the user's choice and raises nothing. A typed
//               text that names an item chooses nothing, on Enter or when the focus leaves.
//               The wheel turns the choice only of a box that has the focus: each notch is
//               an Up or Down key (below), so KeyDown may drop it.
//   Change      the text of the edit part changed: typed (by the user) or set with setText
//               (an input method's commit raises one).
//               Choosing an item, setting ListIndex, Clear and RemoveItem raise no Change.
//               A pick-only box has no edit part and raises none.
//   KeyDown     (KeyCode, Shift) before a key acts; a code that names no key (2) drops the
//               key's action (arrows, Delete, paging), another key's code acts as that key.
//   KeyPress    (KeyAscii) before a character is typed; 0 drops it, another code replaces it.
//   DropDown    the drop-down button (or F4, Alt+Down) was pressed; with
//               setDropDownReplacesList(true) the list never opens and the event alone acts
//               (the date boxes open a calendar, the amount boxes the calculator).
//   Validate    (Cancel) before the user moves the focus away; Cancel keeps it (controls.h).
//   GotFocus, LostFocus
//
// The list: AddItem(text, index) inserts (at the end, or in order when Sorted, unless an index
// is given), RemoveItem, Clear, ListCount, List(i), ItemData(i) (one whole number per item, 0
// when not set), NewIndex (where the latest AddItem put its item). ListIndex is -1 when no
// item is chosen, also after the user typed into the edit part. setText chooses the first item
// whose text equals it (ignoring case) without raising Click, else leaves no item chosen. A text
// that code puts into the edit part (setText, ListIndex) is shown from its first character.
// Calls with an index outside the list change nothing and return false, "" or 0.
#pragma once

#include "platform/controls.h"

#include <QComboBox>

namespace vb {

class TextRule;

class ComboBox : public QComboBox, public FocusValidator {
    Q_OBJECT
public:
    enum Style {
        DropdownCombo = 0, // edit part and list
        DropdownList = 2,  // pick-only: the text is always the chosen item's
    };

    explicit ComboBox(QWidget* parent = nullptr, Style style = DropdownCombo);

    Style ComboStyle() const { return m_style; }
    void setComboStyle(Style s);

    // Items
    int AddItem(const QString& item, int index = -1);
    bool RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;
    bool setList(int index, const QString& item);
    int ItemData(int index) const;
    bool setItemData(int index, int data);
    int NewIndex() const { return m_newIndex; }
    // Chooses the first item whose item data is `data`, as setting ListIndex does (with its
    // Click); false, with the choice left as it was, when no item has it.
    bool SelectItemData(int data);

    // Choice and text
    int ListIndex() const { return currentIndex(); }
    bool setListIndex(int index);
    QString Text() const { return currentText(); }
    bool setText(const QString& text);

    bool Sorted() const { return m_sorted; }
    // Turning it on sorts the items already there (the chosen item stays chosen).
    void setSorted(bool on);
    bool Locked() const { return m_locked; }
    void setLocked(bool on);
    // The texts the edit part may hold. A change that breaks the rule, typed, pasted, composed
    // or set with setText, is refused: the text, the cursor and the selection stay as they were,
    // and so do the undo steps.
    void setTextRule(std::function<bool(const QString&)> rule);
    bool DropDownReplacesList() const { return m_dropDownReplacesList; }
    void setDropDownReplacesList(bool on) { m_dropDownReplacesList = on; }

    bool RaiseValidate() override;
    void showPopup() override;

signals:
    void Click();
    void Change();
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void DropDown();
    void Validate(bool& Cancel);
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setupEditPart();
    void onActivated(int index);
    void onTextEdited(const QString& text);
    // Chooses index without raising anything. The edit part then shows *editText when given,
    // else the chosen item's text ("" for -1).
    void selectQuietly(int index, const QString* editText = nullptr);
    int sortedPosition(const QString& item) const;
    int findExact(const QString& text) const;
    bool changesChoice(int qtKey, const QString& text) const;
    // Handles the key as if the user had pressed it in the box.
    void pressKey(int qtKey);

    Style m_style;
    bool m_sorted = false;
    bool m_locked = false;
    bool m_dropDownReplacesList = false;
    int m_newIndex = -1;
    TextRule* m_textRule = nullptr;
    bool m_committing = false; // an input method's commit is one Change, however many characters
    int m_wheelTurn = 0; // the wheel's turn not yet a whole notch, in eighths of a degree
    FocusTracker m_focus;
};

} // namespace vb
