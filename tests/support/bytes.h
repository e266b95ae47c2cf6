// Builds a record's bytes field by field at explicit offsets, as a fixture written by hand
// from the layout table.
#pragma once

#include <QByteArray>
#include <cstdint>

class Bytes {
public:
    explicit Bytes(int length, char fill = '\0') : b_(length, fill) {}
    Bytes& i16(int at, int16_t v) { return le(at, uint64_t(uint16_t(v)), 2); }
    Bytes& i32(int at, int32_t v) { return le(at, uint64_t(uint32_t(v)), 4); }
    Bytes& cur(int at, int64_t raw) { return le(at, uint64_t(raw), 8); }
    // Raw bytes (Latin-1 / Windows-1252 already), padded with blanks to width.
    Bytes& text(int at, int width, const QByteArray& s)
    {
        for (int i = 0; i < width; ++i)
            b_[at + i] = i < s.size() ? s[i] : ' ';
        return *this;
    }
    const QByteArray& bytes() const { return b_; }
    operator QByteArray() const { return b_; }

private:
    Bytes& le(int at, uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            b_[at + i] = char((v >> (8 * i)) & 0xFF);
        return *this;
    }
    QByteArray b_;
};
