#pragma once
// Typing as a user does: keys go where the keyboard sends them, to the
// widget with the focus (for a tone selector the list, not its line edit).

#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <QtTest>

// Gives widget the focus, replaces its text by typing and commits it with
// the key commit (Enter, or Tab to leave the field).
inline void TypeAndCommit(QWidget *widget, const QString &text, Qt::Key commit)
{
    widget->setFocus();
    QWidget *field = QApplication::focusWidget();
    QVERIFY(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, commit);
}

inline void TypeAndEnter(QWidget *widget, const QString &text)
{
    TypeAndCommit(widget, text, Qt::Key_Enter);
}

inline void TypeAndLeave(QWidget *widget, const QString &text)
{
    TypeAndCommit(widget, text, Qt::Key_Tab);
}

// Chooses item index of a list with the arrow keys, as a user goes through
// it (each item passed on the way is chosen in turn); items that cannot be
// chosen are stepped over.
inline void ArrowTo(QComboBox *list, int index)
{
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int k = 0; k < list->count() && list->currentIndex() < index; ++k)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), index);
}
