/*
 * Converts between QString and the single-byte text fields of the record files. ASCII and
 * 0xA0-0xFF map to the same code points, and bytes 0x80-0x9F go through the kHigh table. findByte
 * does the reverse lookup that ToAnsi, IsAnsi and PutFixedText share, and the trimming helpers
 * strip only spaces.
 */
#include "platform/vbstrings.h"

#include <QList>

namespace vb {
namespace {

// Characters of the bytes 0x80 to 0x9F; the five bytes the code page leaves undefined keep
// their C1 control characters so that they survive a read and a write unchanged.
const char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int findByte(char32_t ucs)
{
    // Code points below 0x80 and in 0xA0-0xFF are their own byte; any other code point is searched
    // in kHigh, and -1 means it has no byte.
    if (ucs < 0x80 || (ucs >= 0xA0 && ucs <= 0xFF))
        return int(ucs);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == ucs)
            return 0x80 + i;
    return -1;
}

} // namespace

QString Trim(const QString& s) { return LTrim(RTrim(s)); }

QString LTrim(const QString& s)
{
    int i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    int n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

QChar FromAnsi(unsigned char byte)
{
    // NUL reads as a blank, so NUL-padded fields decode like blank-padded ones.
    if (byte == 0)
        return QChar(u' ');
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

unsigned char ToAnsi(QChar c)
{
    const int b = findByte(c.unicode());
    return b < 0 ? '?' : static_cast<unsigned char>(b);
}

bool IsAnsi(QChar c) { return findByte(c.unicode()) >= 0; }

void PutFixedText(char* field, int width, const QString& text)
{
    int n = 0;
    // Walks whole code points, so a surrogate pair becomes a single '?' and takes one byte of the
    // width.
    for (uint ucs : text.toUcs4()) {
        if (n == width)
            break;
        const int b = findByte(ucs);
        field[n++] = static_cast<char>(b < 0 ? '?' : b);
    }
    for (; n < width; ++n)
        field[n] = ' ';
}

QString GetFixedText(const char* field, int width)
{
    QString s(width, Qt::Uninitialized);
    QChar* out = s.data();
    for (int i = 0; i < width; ++i)
        out[i] = FromAnsi(static_cast<unsigned char>(field[i]));
    return s;
}

QString GetFixedTextTrimmed(const char* field, int width)
{
    // Spaces and NULs are skipped at both ends; an all-blank field gives an empty string because
    // last stops at first.
    auto blank = [](char c) { return c == ' ' || c == '\0'; };
    int first = 0;
    while (first < width && blank(field[first]))
        ++first;
    int last = width;
    while (last > first && blank(field[last - 1]))
        --last;
    return GetFixedText(field + first, last - first);
}

} // namespace vb
