/*
 * A non-modal window that shows the HTML manual in a QTextBrowser, with Back, Contents and a find
 * bar. ShowManual is the way in: it translates the window, loads the manual only when the path has
 * changed, and brings the window to the front. Find Next searches on from the current selection
 * and wraps round once.
 */
#include "desktop/mainwindow/HelpWindow.h"

#include "desktop/localisation/FormParts.h"
#include "desktop/localisation/Translate.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// A share of the screen: the manual reads best tall and not too wide.
constexpr double WidthShare = 0.5;
// For example, an available screen of 1920 by 1040 gives a window of 960 by 832.
constexpr double HeightShare = 0.8;
} // namespace

TfHelp::TfHelp(const TALL &all, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint),
      m_all(all)
{
    setObjectName(QStringLiteral("fHelp"));
    setWindowTitle(QStringLiteral("Orvel Help"));
    // Non-modal, so the main window stays usable while the manual is open.
    setModal(false);

    lbFind = NewCaption("lbFind", QStringLiteral("&Find:"), this);
    edFind = new QLineEdit(this);
    edFind->setObjectName(QStringLiteral("edFind"));
    lbFind->setBuddy(edFind);
    btnFindNext = NewButton("btnFindNext", QStringLiteral("Find &Next"), this);
    btnFindNext->setAutoDefault(false);
    lbNotFound = NewCaption("lbNotFound", QStringLiteral("Not found"), this);
    lbNotFound->hide();
    btnBack = NewButton("btnBack", QStringLiteral("&Back"), this);
    btnBack->setAutoDefault(false);
    // Back starts disabled; backwardAvailable enables it once there is a page to go back to.
    btnBack->setEnabled(false);
    btnContents = NewButton("btnContents", QStringLiteral("&Contents"), this);
    btnContents->setAutoDefault(false);
    tbManual = new QTextBrowser(this);
    tbManual->setObjectName(QStringLiteral("tbManual"));
    // Links that leave the manual are handed to the desktop; links inside it stay in the browser.
    tbManual->setOpenExternalLinks(true);

    auto *bar = new QHBoxLayout;
    bar->addWidget(btnBack);
    bar->addWidget(btnContents);
    bar->addSpacing(16);
    bar->addWidget(lbFind);
    bar->addWidget(edFind, 1);
    bar->addWidget(btnFindNext);
    bar->addWidget(lbNotFound);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(tbManual, 1);
    // Tab starts at the manual, then goes round the bar from Back to Find Next.
    setTabOrder(tbManual, btnBack);
    setTabOrder(btnBack, btnContents);
    setTabOrder(btnContents, edFind);
    setTabOrder(edFind, btnFindNext);

    // Ctrl+F goes to the search field, as in a browser.
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        edFind->setFocus(Qt::ShortcutFocusReason);
        edFind->selectAll();
    });
    // Enter in the field finds; it must not fall through to a button.
    connect(edFind, &QLineEdit::returnPressed, this, &TfHelp::findNext);
    // Editing the search text hides a stale "Not found" message.
    connect(edFind, &QLineEdit::textChanged, lbNotFound, &QWidget::hide);
    connect(btnFindNext, &QPushButton::clicked, this, &TfHelp::findNext);
    connect(btnBack, &QPushButton::clicked, tbManual, &QTextBrowser::backward);
    connect(tbManual, &QTextBrowser::backwardAvailable, btnBack, &QWidget::setEnabled);
    connect(btnContents, &QPushButton::clicked, tbManual, &QTextBrowser::home);

    // screen() can be null; in that case the window keeps its default size.
    if (const QScreen *screen = this->screen())
        resize(int(screen->availableGeometry().width() * WidthShare),
               int(screen->availableGeometry().height() * HeightShare));
}

void TfHelp::ShowManual(const QString &path)
{
    // Translated on each call, so a language change shows the next time the manual is opened.
    TranslateForLanguage(this, m_all, false);
    // Asking again for the manual already shown keeps the reader's place and history.
    if (path != m_path) {
        m_path = path;
        // History cleared after the new manual is shown, so that Back and
        // Contents stay in it (another language's manual is another file).
        tbManual->setSource(QUrl::fromLocalFile(path));
        tbManual->clearHistory();
        lbNotFound->hide();
    }
    show();
    raise();
    activateWindow();
    // Focus goes to the manual so that the keys scroll it at once.
    tbManual->setFocus(Qt::OtherFocusReason);
}

void TfHelp::findNext()
{
    const QString text = edFind->text();
    if (text.isEmpty())
        return;
    // From the selection on, then once round from the start.
    bool found = tbManual->find(text);
    if (!found) {
        // Second try from the top: a match above the selection is found here. At most two searches
        // run, so a missing text cannot loop.
        QTextCursor start = tbManual->textCursor();
        start.movePosition(QTextCursor::Start);
        tbManual->setTextCursor(start);
        found = tbManual->find(text);
    }
    // The message shows only when both searches have missed.
    lbNotFound->setVisible(!found);
}
