#pragma once

#include <QDialog>
#include <QHash>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace acdrive::ui {

// The number dialog "Ввод параметра": a question area that breaks lines only at carriage
// returns, a numeric field, OK and "Отмена". Created once, shown per question; it grows from its
// own size to show the whole question in its own font.
class NumberDialog : public QDialog {
    Q_OBJECT
public:
    explicit NumberDialog(QWidget* parent = nullptr);

    // Shows the question with an empty field and waits: the field's text when OK was pressed,
    // nothing when the question was cancelled ("Отмена", Esc or the close box).
    std::optional<QString> Ask(const QString& question);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Sizes the question area to the question and the dialog around it.
    void FitQuestion();

    QFrame* questionFrame_;
    QLabel* question_;
    QLineEdit* field_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// The choice dialog "Выбор ": a question area, two options as radio buttons, OK and "Отмена".
// The selection stays as the user left it at the previous question (the first option at the
// start). It grows from its own size to show the whole question and both options.
class ChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChoiceDialog(QWidget* parent = nullptr);

    // Shows the question and the options and waits: true when the first option was selected at
    // OK, false for the second, nothing when the question was cancelled ("Отмена", Esc or the
    // close box). Each question starts at the option last chosen at it (by its text), or at
    // the first option when it was not asked before.
    std::optional<bool> Ask(const QString& question, const QString& first, const QString& second);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Sizes the question area and the options to their texts and the dialog around them.
    void FitTexts();

    QFrame* questionFrame_;
    QLabel* question_;
    QFrame* optionsFrame_;
    QRadioButton* first_;
    QRadioButton* second_;
    QPushButton* ok_;
    QPushButton* cancel_;
    // The option chosen at OK for each question asked so far: true for the first.
    QHash<QString, bool> lastChoices_;
};

// A question text as the dialogs show it: each carriage return starts a new line.
QString QuestionLines(const QString& text);

} // namespace acdrive::ui
