#pragma once
// File ▸ Backups: the automatic backups of reads and writes, newest first,
// one row each with its moment, kind (read or write) and model. Open (or a
// double click) closes the dialog with the chosen backup; Close with none.
// The main window opens the chosen one as a data file.

#include "core/workspace/Backups.h"

#include <QDialog>

class QPushButton;
class QTableWidget;
struct TWorkspace;

class TfBackups : public QDialog {
    Q_OBJECT
public:
    // objectName "fBackups". entries newest first, as TBackups::List gives them.
    TfBackups(const TWorkspace &ws, const QList<TBackupEntry> &entries, QWidget *parent = nullptr);

    // The path of the backup chosen with Open; empty after Close.
    QString ChosenPath() const { return m_chosen; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void openChosen();

    const TWorkspace &m_ws;
    QList<TBackupEntry> m_entries;
    QString m_chosen;
    QTableWidget *gBackups;
    QPushButton *btnOpen;
    QPushButton *btnClose;
};
