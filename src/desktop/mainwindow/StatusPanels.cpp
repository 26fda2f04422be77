/*
 * Builds the status bar as a row of sunken, fixed-width labels kept in m_panels by index. Panel
 * texts are read and set by index, and any index outside 0..PanelCount-1 is ignored or reads as
 * empty. Two helpers format today's date as yyyy/MM/dd and the current time as 24-hour HH:mm:ss.
 */
#include "desktop/mainwindow/StatusPanels.h"

#include "desktop/localisation/Translate.h"

#include <QDateTime>
#include <QLabel>

namespace {
// Widths by panel index: panel 0 gets 50, panel 4 gets 200.
constexpr std::array<int, TStatusPanels::PanelCount> PanelWidths{50, 80, 120, 180, 200};
}

TStatusPanels::TStatusPanels(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("MainBar"));
    setSizeGripEnabled(false);
    for (int i = 0; i < PanelCount; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("MainBarPanel%1").arg(i));
        // Fixed widths keep the panels from shifting as the time and port texts change length.
        label->setFixedWidth(PanelWidths[i]);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        MarkStaticText(label); // shows data, not a caption of the language file
        addWidget(label);
        m_panels[i] = label;
    }
}

void TStatusPanels::SetPanel(int panel, const QString &text)
{
    // An out-of-range panel is ignored rather than indexing past m_panels.
    if (panel >= 0 && panel < PanelCount)
        m_panels[panel]->setText(text);
}

QString TStatusPanels::PanelText(int panel) const
{
    return panel >= 0 && panel < PanelCount ? m_panels[panel]->text() : QString();
}

QString StatusDateText()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
}

QString StatusTimeText()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}
