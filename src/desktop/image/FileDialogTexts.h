#pragma once
// The columns of Qt's own file dialog in the chosen language. Qt's catalogue
// has no text for the kind of a folder or a file ("Folder", "dat File"), and
// Qt writes the dates in the system's locale whatever the program's: this
// proxy over the dialog's file system model puts in the language's kind
// texts and writes the dates in the program's locale (QLocale(), which
// follows the chosen language). Everything else passes through.

#include <QIdentityProxyModel>

struct TLanguage;

class TFileDialogTexts : public QIdentityProxyModel {
    Q_OBJECT
public:
    // For QFileDialog::setProxyModel, which takes it over.
    TFileDialogTexts(const TLanguage &texts, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;

private:
    QString m_folder;
    QString m_fileOfKind;
};
