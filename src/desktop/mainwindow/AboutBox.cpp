/*
 * Builds the about box: the program's icon, six labels beside it and a read-only memo below, all
 * with placeholder captions that the language file replaces. FormShow runs once, from the first
 * showEvent: it sets the icon, translates the box, puts the product title back as the caption and
 * then fills the memo from three hidden labels. Because those labels are translated like any other
 * caption, the memo's lines come from the language file as well. A click on the box itself closes
 * it.
 */
#include "desktop/mainwindow/AboutBox.h"

#include "core/base/AppState.h"
#include "desktop/localisation/Translate.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Side of the icon in pixels, used both for the label's fixed size and for the pixmap, so that the
// picture fills the label exactly.
constexpr int IconSize = 64;
}

TfFrmAbout::TfFrmAbout(const TALL &all, QWidget *parent) : QDialog(parent), m_all(all)
{
    setObjectName(QStringLiteral("fFrmAbout"));
    // A fixed-size dialog with only a title and a close button: no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);

    auto *layout = new QGridLayout(this);
    layout->setHorizontalSpacing(16);
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("ImApp"));
    m_image->setFixedSize(IconSize, IconSize);
    // The icon spans rows 0 to 5 of column 0, beside the six labels.
    layout->addWidget(m_image, 0, 0, 6, 1, Qt::AlignTop);

    // Placeholders: the language file gives the texts.
    const char *const names[] = {"Label1", "Label2", "Label3", "Label4", "Label8", "Label9"};
    const char *const captions[] = {"1", "2", "3", "5", "4", "6"};
    // names[i] and captions[i] pair by index, and label i goes into row i of column 1. Both arrays
    // must keep six entries to match the loop.
    for (int i = 0; i < 6; ++i)
        layout->addWidget(addLabel(names[i], captions[i], this), i, 1);
    // Row 0 of column 1 holds Label1, the first name, which is shown in bold as the heading.
    layout->itemAtPosition(0, 1)->widget()->setStyleSheet(QStringLiteral("font-weight: bold"));

    // Hidden holder of the memo's lines, so that they come from the
    // language file like every caption.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *panelLayout = new QVBoxLayout(panel);
    // These are children of the panel, and so of the box, so the translation reaches them even
    // though the panel is never shown.
    m_label5 = addLabel("Label5", "7", panel);
    m_label6 = addLabel("Label6", "8", panel);
    m_label7 = addLabel("Label7", "9", panel);
    panelLayout->addWidget(m_label5);
    panelLayout->addWidget(m_label6);
    panelLayout->addWidget(m_label7);
    panel->hide();

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    m_memo->setFixedHeight(90);
    layout->addWidget(m_memo, 6, 0, 1, 2);

    // The keyboard's way out: Enter, Space or the mnemonic close the box.
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 7, 0, 1, 2, Qt::AlignRight);
    setFixedWidth(420);
}

QLabel *TfFrmAbout::addLabel(const char *name, const char *caption, QWidget *parent)
{
    // The names and captions passed in are plain ASCII literals, so Latin-1 decoding keeps them as
    // they are.
    auto *label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QString TfFrmAbout::MemoText() const
{
    return m_memo->toPlainText();
}

void TfFrmAbout::showEvent(QShowEvent *event)
{
    // The flag makes FormShow run on the first show only; later shows keep the texts set then.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

void TfFrmAbout::FormShow()
{
    m_image->setPixmap(QApplication::windowIcon().pixmap(IconSize, IconSize));
    // Translation also sets the window title from fFrmAbout.Caption. Setting the product title
    // afterwards makes the caption the product title whatever the file says.
    TranslateForLanguage(this, m_all, false);
    setWindowTitle(m_all.ProductTitle);
    // The memo holds Label5, Label6, an empty line and Label7. For example, "a", "b" and "c" give
    // "a\nb\n\nc".
    m_memo->setPlainText(QStringList{m_label5->text(), m_label6->text(), QString(), m_label7->text()}
                             .join(u'\n'));
    // Recomputed after the texts change, so the height fits the translated labels; the width stays
    // at the fixed 420.
    adjustSize();
    findChild<QPushButton *>(QStringLiteral("btnClose"))->setFocus();
}

void TfFrmAbout::mousePressEvent(QMouseEvent *event)
{
    // Labels pass their clicks on to the box; the memo keeps its own.
    QDialog::mousePressEvent(event);
    // The base handler runs first; the box then closes, whichever mouse button was pressed.
    close();
}
