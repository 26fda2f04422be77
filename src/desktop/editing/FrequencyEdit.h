#pragma once
// The frequency field of the channel dialogs: a one-line editor that lets
// only the frequency keys through and reports a change when the user commits
// it (Enter, or the focus leaving for another field of the window) and the
// text differs from the one last committed. Enter commits; by default the
// field keeps it, so that it never presses the dialog's default button (a
// dialog whose default may follow sets PassEnterOn). Tab commits too,
// before the focus moves on. A decimal comma typed is the point: the
// field shows "." as it comes, and a commit turns a pasted one into it.

#include <QLineEdit>

class TFrequencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TFrequencyEdit(const char *name, QWidget *parent = nullptr);

    // The text as it stood at the last commit (or as the window set it):
    // what the window may write into the table while the user is still
    // typing.
    QString CommittedText() const { return m_committed; }
    // Sets the text without reporting a change: the window's own values are
    // no edit of the user's.
    void SetValueText(const QString &text);
    // Commits what is typed: reports ValueChanged when it differs from the
    // committed text.
    void Commit();
    // Enter, once committed, goes on to the dialog (its default button).
    void PassEnterOn(bool on) { m_passEnterOn = on; }

signals:
    void ValueChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Tab commits before the focus moves, so that the fields a commit enables
    // (those of a channel just created) are the ones Tab reaches.
    bool focusNextPrevChild(bool next) override;

private:
    QString m_committed;
    bool m_passEnterOn = false;
};
