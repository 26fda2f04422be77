/*
 * Maps the channel table's option columns to their item lists and converts between an item's text
 * and its index. It also supplies the built-in column definition list. Columns 6 to 10 have lists,
 * and every other column gets an empty one.
 */
#include "core/editing/ChannelTexts.h"

const QStringList &TChannelTexts::OptionList(int column) const
{
    // This is function-local static, so the reference returned for other columns stays valid after
    // the call.
    static const QStringList none;
    switch (column) {
    case 6:
        return Power;
    case 7:
        return WideNarrow;
    case 8:
    case 9:
    case 10:
        return YesNo;
    default:
        return none;
    }
}

int TChannelTexts::OptionIndexOf(int column, const QString &text) const
{
    const QStringList &items = OptionList(column);
    const QString t = text.trimmed();
    // The first match wins. For column 7, " narrow" and "1" both give 1, while "2" gives -1
    // because only existing indices are tried.
    for (qsizetype i = 0; i < items.size(); ++i)
        if (t.compare(items[i], Qt::CaseInsensitive) == 0 || t == QString::number(i))
            return int(i);
    return -1;
}

QString TChannelTexts::OptionText(int column, int index) const
{
    return OptionList(column).value(index);
}

QStringList BuiltInColumnDefinitions()
{
    // Column i's title is entry i, its width entry 10 + i and its alignment entry 20 + i. Column 1
    // is RX Frequency, 90 px, aligned right.
    return {
        // titles
        QStringLiteral("Channel No."), QStringLiteral("RX Frequency"),
        QStringLiteral("TX Frequency"), QStringLiteral("QT/DQT Dec"),
        QStringLiteral("QT/DQT Enc"), QStringLiteral("TX Power"), QStringLiteral("W/N"),
        QStringLiteral("Scan Add"), QStringLiteral("Beat Shift"), QStringLiteral("Busy Lockout"),
        // widths in pixels
        QStringLiteral("80"), QStringLiteral("90"), QStringLiteral("90"), QStringLiteral("80"),
        QStringLiteral("80"), QStringLiteral("70"), QStringLiteral("70"), QStringLiteral("70"),
        QStringLiteral("70"), QStringLiteral("80"),
        // alignment codes
        QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("3"),
        QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2"),
        QStringLiteral("2"), QStringLiteral("2"),
    };
}
