/*
 * Keeps an INI file as a list of raw byte lines, each decoded once to learn whether it is a
 * section header, a key or something else. Load reads the file within a size bound, and Parse
 * splits it into lines. Reads search those lines; writes replace or insert single lines, encoded
 * in the file's detected encoding. Save joins each line's stored bytes and terminator, with the
 * BOM first when one was read, so lines never written come back byte for byte.
 */
#include "core/base/IniFile.h"

#include "core/base/BoundedRead.h"
#include "core/base/SafeSave.h"

#include <QDir>
#include <QFile>

namespace {

// Stripped before parsing and put back first by SaveAs, so a file with a BOM keeps it.
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

#ifdef Q_OS_WIN
// The ending for added lines in a file that has no line break yet; Parse replaces it with the
// file's first terminator.
const QByteArray kNativeEol("\r\n");
#else
const QByteArray kNativeEol("\n");
#endif

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Only blanks and tabs count: a full-width space inside a Chinese value is
// part of the value.
QString TrimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool IsBlankLine(const QByteArray &bytes)
{
    for (char c : bytes)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

// Both ends must be the same quote and there must be two characters: a lone '"' or the text 'a" is
// not quoted.
bool IsQuoted(const QString &text)
{
    return text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'')
        && text.back() == text.front();
}

QString Unquote(const QString &text)
{
    return IsQuoted(text) ? text.mid(1, text.size() - 2) : text;
}

bool HasLineBreak(const QString &text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// Why section, key and value cannot be written so that they read back as
// the same section, key and value; empty when they can.
QString WriteProblem(const QString &section, const QString &key, const QString &value)
{
    // A name with blanks at its ends would be trimmed on reading and so come back as a different
    // name.
    const auto badName = [](const QString &name) {
        return name.isEmpty() || HasLineBreak(name) || TrimBlanks(name) != name;
    };
    if (badName(section) || section.contains(u']'))
        return QStringLiteral("The section name \"%1\" cannot be written").arg(section);
    // A key holding '=' would be split at that '=' on reading; a leading ';' reads as a comment
    // and a leading '[' as a section header.
    if (badName(key) || key.contains(u'=') || key.startsWith(u';') || key.startsWith(u'['))
        return QStringLiteral("The key name \"%1\" cannot be written").arg(key);
    if (HasLineBreak(value))
        return QStringLiteral("The value of %1 holds a line break").arg(key);
    return {};
}

} // namespace

TIniFile::TIniFile(const QString &path) : m_path(path), m_eol(kNativeEol) {}

bool TIniFile::Load()
{
    // Every member is reset, so a second Load starts over, and a failed one leaves an empty
    // document.
    m_lines.clear();
    m_error.clear();
    m_readFailed = false;
    m_bom = false;
    m_encoding = TTextEncoding::Utf8;
    m_eol = kNativeEol;

    // A missing file is no error: reads give their defaults, and Save creates the file.
    if (!QFile::exists(m_path))
        return true;
    const TBoundedRead read = ReadFileBounded(m_path, kTextFileLimit);
    if (!read.ok()) {
        m_readFailed = true;
        // A TooLarge read has no system reason, so the size bound is worded instead.
        const QString why = read.status == TBoundedRead::TooLarge ? TooLargeText(kTextFileLimit) : read.error;
        return Fail(QStringLiteral("Unable to read %1: %2").arg(QDir::toNativeSeparators(m_path), why));
    }
    Parse(read.bytes);
    return true;
}

void TIniFile::Parse(const QByteArray &content)
{
    QByteArrayView body(content);
    m_bom = body.startsWith(kUtf8Bom);
    if (m_bom)
        body = body.sliced(kUtf8Bom.size());
    m_encoding = DetectEncoding(body);

    // CR and LF never occur inside a UTF-8 or GBK character, so the bytes
    // can be split before decoding.
    bool eolSeen = false;
    qsizetype start = 0;
    const qsizetype size = body.size();
    // Each line runs to the next CR or LF. CRLF, CR or LF counts as one terminator, so "a\r\nb"
    // gives two lines and not three. A last line with no break keeps an empty eol.
    while (start < size) {
        qsizetype end = start;
        while (end < size && body[end] != '\r' && body[end] != '\n')
            ++end;
        qsizetype next = end;
        if (next < size && body[next] == '\r')
            ++next;
        if (next < size && body[next] == '\n')
            ++next;
        const QByteArray eol = body.sliced(end, next - end).toByteArray();
        // Only the first terminator sets m_eol, so in a file mixing CRLF and LF the first one
        // decides how added lines end.
        if (!eolSeen && !eol.isEmpty()) {
            m_eol = eol;
            eolSeen = true;
        }
        m_lines.push_back(MakeLine(body.sliced(start, end - start).toByteArray(), eol));
        start = next;
    }
}

TIniFile::Line TIniFile::MakeLine(const QByteArray &bytes, const QByteArray &eol) const
{
    Line line;
    line.bytes = bytes;
    line.eol = eol;
    const QString text = DecodeText(bytes, m_encoding);
    const QString trimmed = TrimBlanks(text);
    // Only a leading ';' makes a comment; a ';' after the '=' stays in the value.
    if (trimmed.startsWith(u';'))
        return line;
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        line.kind = Line::Section;
        // Without a ']' the name runs to the end of the line; "[ Main ] x" gives "Main".
        line.name = TrimBlanks(trimmed.mid(1, close < 0 ? -1 : close - 1));
        return line;
    }
    // The first '=' splits the line: "a=b=c" is key "a" with value "b=c".
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        return line;
    line.name = TrimBlanks(text.left(eq));
    // A line such as "=x" stays Other, so no read or write ever finds it.
    if (line.name.isEmpty())
        return line;
    line.kind = Line::Key;
    line.value = Unquote(TrimBlanks(text.mid(eq + 1)));
    return line;
}

qsizetype TIniFile::FindSection(const QString &section) const
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line &l = m_lines[i];
        // The search stops at the first match, so a later section of the same name is never read
        // or written.
        if (l.kind == Line::Section && l.name.compare(section, Qt::CaseInsensitive) == 0)
            return qsizetype(i);
    }
    return -1;
}

qsizetype TIniFile::SectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < qsizetype(m_lines.size()) && m_lines[size_t(i)].kind != Line::Section)
        ++i;
    return i;
}

qsizetype TIniFile::FindKey(qsizetype header, const QString &key) const
{
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line &l = m_lines[size_t(i)];
        if (l.kind == Line::Key && l.name.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    if (key.isEmpty())
        return def;
    const qsizetype header = FindSection(section);
    if (header < 0)
        return def;
    const qsizetype at = FindKey(header, key);
    return at < 0 ? def : m_lines[size_t(at)].value;
}

bool TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    m_error.clear();
    if (const QString problem = WriteProblem(section, key, value); !problem.isEmpty())
        return Fail(problem);

    // Quoting keeps blanks at the ends and enclosing quotes of the value
    // itself: reading removes exactly the pair added here.
    const bool quote = TrimBlanks(value) != value || IsQuoted(value);
    const auto valueBytes = EncodeText(quote ? u'"' + value + u'"' : value, m_encoding);
    const auto keyBytes = EncodeText(key + u'=', m_encoding);
    const auto headerBytes = EncodeText(u'[' + section + u']', m_encoding);
    // Every piece is encoded before any line changes, so a failure here leaves the document as it
    // was.
    if (!valueBytes || !keyBytes || !headerBytes)
        return Fail(QStringLiteral("%1 cannot hold the text of %2")
                        .arg(QDir::toNativeSeparators(m_path), key));

    const qsizetype header = FindSection(section);
    if (header < 0) {
        // A new section goes at the end of the file, and its key follows it at once.
        InsertLine(qsizetype(m_lines.size()), *headerBytes);
        InsertLine(qsizetype(m_lines.size()), *keyBytes + *valueBytes);
        return true;
    }
    const qsizetype at = FindKey(header, key);
    if (at >= 0) {
        // The name, the "=" and the blanks after it stay as they were.
        Line &line = m_lines[size_t(at)];
        // Everything up to the '=' and the blanks after it is kept: "Key =  old" becomes "Key =
        // new". MakeLine then parses the line again, so its name and value stay current.
        qsizetype keep = line.bytes.indexOf('=') + 1;
        while (keep < line.bytes.size() && (line.bytes[keep] == ' ' || line.bytes[keep] == '\t'))
            ++keep;
        line = MakeLine(line.bytes.left(keep) + *valueBytes, line.eol);
        return true;
    }
    // After the section's last line that is not blank, so the blank lines
    // that separate it from the next section stay between them.
    qsizetype pos = SectionEnd(header);
    // Example: in "[A]", "k=1", "", "[B]", SectionEnd points at "[B]"; the walk back passes the
    // blank line, and the key goes in after "k=1".
    while (pos - 1 > header && IsBlankLine(m_lines[size_t(pos - 1)].bytes))
        --pos;
    InsertLine(pos, *keyBytes + *valueBytes);
    return true;
}

void TIniFile::InsertLine(qsizetype at, const QByteArray &bytes)
{
    // Otherwise the old last line, which has no terminator, would run into the new line when
    // saved.
    if (at > 0 && m_lines[size_t(at - 1)].eol.isEmpty())
        m_lines[size_t(at - 1)].eol = m_eol;
    m_lines.insert(m_lines.begin() + at, MakeLine(bytes, m_eol));
}

bool TIniFile::Save()
{
    return SaveAs(m_path);
}

bool TIniFile::SaveAs(const QString &path)
{
    const QString failure = QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path));
    // After a failed Load the document does not hold the file's content, and saving it would
    // replace the file with an empty one.
    if (m_readFailed)
        return Fail(failure);
    QByteArray content;
    if (m_bom)
        content += kUtf8Bom;
    for (const Line &l : m_lines)
        content += l.bytes + l.eol;

    QString error;
    if (!SaveWholeFile(path, content, &error))
        return Fail(failure + QStringLiteral(": ") + error);
    m_error.clear();
    return true;
}

bool TIniFile::Fail(const QString &error)
{
    m_error = error;
    return false;
}
