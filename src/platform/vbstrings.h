// Text rules of the program: blank trimming and fixed-width single-byte text in the
// Windows-1252 code page, as the record files store it.
#pragma once

#include <QByteArray>
#include <QString>

namespace vb {

// Remove leading and trailing blanks (0x20 only; tabs and line ends stay).
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);

// One Windows-1252 byte to its character; bytes the code page leaves undefined map to the
// matching C1 control character, and NUL reads as a blank.
QChar FromAnsi(unsigned char byte);
// One character to its Windows-1252 byte; a character the code page lacks becomes "?".
unsigned char ToAnsi(QChar c);
// Whether a character has a Windows-1252 byte.
bool IsAnsi(QChar c);

// Store a text into a field of `width` bytes: cut to the width or padded with blanks.
void PutFixedText(char* field, int width, const QString& text);
// Read a field of `width` bytes: every byte decoded, NUL as blank, trailing blanks kept.
QString GetFixedText(const char* field, int width);
// The same with leading and trailing blanks (and NULs, which read as blanks) left out.
QString GetFixedTextTrimmed(const char* field, int width);

} // namespace vb
