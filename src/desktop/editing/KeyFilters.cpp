#include "desktop/editing/KeyFilters.h"

#include <QKeyEvent>
#include <QString>

namespace {

bool IsNumberKey(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'\b' || c == u'\r' || c == u'\n';
}

} // namespace

bool IsFrequencyKey(QChar c)
{
    // A decimal comma gets in: what is typed takes it as the point
    // (TypedFrequencyText), never as a separator to drop, which would make
    // 460125 MHz of "460,125".
    return IsNumberKey(c) || c == u',';
}

bool IsToneKey(QChar c)
{
    return IsNumberKey(c) || QStringLiteral("DINdin").contains(c);
}

bool RefusesKey(const QKeyEvent &event, bool (*accept)(QChar))
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false; // a shortcut, not a typed character
    const QString text = event.text();
    for (const QChar c : text) {
        if (c.isPrint() && !accept(c))
            return true;
    }
    return false;
}
