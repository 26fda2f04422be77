/*
 * Factories for the widgets the dialogs share. Each one sets the objectName that the translation
 * walk joins to its keys, so a name must match the key in the language files.
 */
#include "desktop/localisation/FormParts.h"

#include "desktop/localisation/Translate.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QLabel *NewCaption(const char *name, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Right-aligned and vertically centred, the caption sits against the field to its right.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QComboBox *NewFixedList(const char *name, int tag, int minimumWidth, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setMinimumWidth(minimumWidth);
    // The tag decides later whether translation rewrites the list's items.
    SetTag(list, tag);
    return list;
}

QPushButton *NewButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QHBoxLayout *NewOkCancelRow(QPushButton *&ok, QPushButton *&cancel, QWidget *parent)
{
    ok = NewButton("btnOk", QStringLiteral("&Ok"), parent);
    // As the default button, Ok is pressed by Enter from anywhere in the dialog.
    ok->setDefault(true);
    cancel = NewButton("btnCancel", QStringLiteral("&Cancel"), parent);
    auto *row = new QHBoxLayout;
    // The stretch pushes both buttons to the right end of the row.
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
