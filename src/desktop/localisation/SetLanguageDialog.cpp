/*
 * Lets the user pick a language from the list held in the settings file. A combo box shows the
 * display names, and a hidden list widget holds each entry's language file name at the same
 * position. FormShow refills both lists at each showing. Ok copies the chosen position's file name
 * and index into TALL and records that the choice changed.
 */
#include "desktop/localisation/SetLanguageDialog.h"

#include "core/base/AppState.h"
#include "core/base/Settings.h"
#include "desktop/localisation/FormParts.h"
#include "desktop/localisation/Translate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

namespace {
constexpr int ChoiceMinimumWidth = 160;
} // namespace

TfSetLanguage::TfSetLanguage(TALL &all, const QString &settingsPath, QWidget *parent)
    : QDialog(parent, FixedDialogFlags),
      m_all(all), m_settingsPath(settingsPath)
{
    setObjectName(QStringLiteral("fSetLanguage"));
    setWindowTitle(QStringLiteral("Language File Setup"));

    lbName = NewCaption("lbName", QStringLiteral("Language Mode: "), this);
    cbLanguage = NewFixedList("cbLanguage", TagKeepItems, ChoiceMinimumWidth, this);
    lbName->setBuddy(cbLanguage);

    Language = new QListWidget(this);
    Language->setObjectName(QStringLiteral("Language"));
    // Never shown; it only keeps the file names by position for btnOkClick.
    Language->hide();

    auto *grid = new QGridLayout(this);
    grid->addWidget(lbName, 0, 0);
    grid->addWidget(cbLanguage, 0, 1);
    auto *buttons = NewOkCancelRow(btnOk, btnCancel, this);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // The dialog keeps its layout's size and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOk, &QPushButton::clicked, this, &TfSetLanguage::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfSetLanguage::btnCancelClick);
}

bool TfSetLanguage::LanguageChanged() const
{
    return m_changed;
}

void TfSetLanguage::showEvent(QShowEvent *event)
{
    // Only a show from show() or exec() reloads the lists, so restoring a minimised dialog keeps
    // the user's unconfirmed choice.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfSetLanguage::FormShow()
{
    cbLanguage->clear();
    Language->clear();
    QStringList displayNames;
    QStringList fileNames;
    // The file names are expected at the same positions as the display names. When fileNames is
    // shorter, the trailing display names cannot be chosen in Ok.
    LoadLanguageList(m_settingsPath, m_all.LanguageName, displayNames, fileNames);
    cbLanguage->addItems(displayNames);
    Language->addItems(fileNames);
    // Translation runs after the items are in. With lists off, the combo's display names stay as
    // they were loaded.
    TranslateForLanguage(this, m_all, false);
    // An index beyond the list selects nothing.
    cbLanguage->setCurrentIndex(m_all.LanguageIndex < cbLanguage->count() ? m_all.LanguageIndex : -1);
    // Reset at each showing, so LanguageChanged reports only on this showing's Ok.
    m_changed = false;
}

void TfSetLanguage::btnOkClick()
{
    // For example, with LanguageIndex 2 and three file names: choosing 0 sets LanguageName to file
    // name 0 and the index to 0. Choosing 2 again, or nothing (-1), changes nothing.
    const int i = cbLanguage->currentIndex();
    // Without a file name at its position a choice names no language file.
    if (i != m_all.LanguageIndex && i >= 0 && i < Language->count()) {
        m_changed = true;
        m_all.LanguageName = Language->item(i)->text();
        m_all.LanguageIndex = i;
    }
    // Ok always accepts; LanguageChanged tells the caller whether anything changed.
    accept();
}

void TfSetLanguage::btnCancelClick()
{
    reject();
}
