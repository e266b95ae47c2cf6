// The disposable-cash prompt: tells the user that an amount exceeds a balance and asks whether
// to go on. The caller puts the heading into FundTitle and the message into FundMessage, beeps
// if it wants to, and calls frmFund::Prompt; the answer is then in FundCancel (0 "Enter
// Transaction", 1 "Cancel" or the window closed without a button).
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

class frmFund : public vb::Form {
    Q_OBJECT
public:
    explicit frmFund(QWidget* owner = nullptr);

    // Loads a fresh window over `owner`, shows it modally and discards it once it has closed.
    static void Prompt(QWidget* owner);

    QLabel* Image1 = nullptr;
    vb::TextBox* Text2 = nullptr;  // the heading
    QTextEdit* Text1 = nullptr;    // the message, CR LF as line breaks
    QPushButton* Cancel = nullptr;
    QPushButton* Continue = nullptr;

    int FundAnswered = 0; // True (-1) once a button has given the answer

    void Form_Load();
    void Continue_Click();
    void Cancel_Click();
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* e) override;
};
