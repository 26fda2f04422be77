#pragma once
// Driving the read and write dialogs that a main window command opens.

#include "MainFrame.h"
#include "desktop/link/TransferDialog.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Clicks Ok of the transfer dialog the next command opens, once Ok can be
// clicked; once its attempt has come to rest the dialog is closed, unless it
// closes by itself first. The dialog stays up while the transfer runs: the
// watch's later looks find Ok clicked and do nothing.
inline void OkThenCloseWhenSettled(QList<TTransferOutcome> *outcomes)
{
    WhenDialogShows([outcomes, clicked = false](QWidget *widget) mutable {
        auto *dialog = qobject_cast<TTransferDialog *>(widget);
        if (!dialog) {
            widget->close();
            QFAIL(qPrintable(widget->objectName() + QStringLiteral(" is no transfer dialog")));
        }
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("btnOk"));
        if (clicked || !ok->isEnabled())
            return;
        clicked = true;
        QObject::connect(dialog, &TTransferDialog::Settled, dialog, [dialog, outcomes](TTransferOutcome o) {
            outcomes->append(o);
            if (o != TTransferOutcome::Success || dialog->objectName() == QStringLiteral("fWriteRadio"))
                QTimer::singleShot(0, dialog, &QDialog::reject);
        });
        ok->click();
    });
}
