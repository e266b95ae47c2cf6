// Field types of the record files and the one codec that lays them out: each record lists its
// fields in file order once (visitFields), and the encoder and decoder walk that list, so the
// packed layout is written in one place. Little-endian throughout, no padding.
#pragma once

#include "platform/vbnumbers.h"
#include "platform/vbstrings.h"

#include <QByteArray>
#include <array>
#include <utility>
#include <cstdint>
#include <cstring>

namespace rec {

using vb::Currency;

// A text field of N bytes exactly as it lies on disk. A field never assigned holds zero bytes;
// assigning a text stores it cut or padded with blanks; reading gives every byte, NUL as a
// blank, trailing blanks kept.
template <int N>
struct FixedText {
    std::array<char, N> bytes{};

    FixedText() = default;
    FixedText(const QString& s) { *this = s; }
    FixedText(const char* s) { *this = QString::fromUtf8(s); }
    FixedText& operator=(const QString& s)
    {
        vb::PutFixedText(bytes.data(), N, s);
        return *this;
    }
    FixedText& operator=(const char* s) { return *this = QString::fromUtf8(s); }
    QString str() const { return vb::GetFixedText(bytes.data(), N); }
    QString trimmed() const { return vb::GetFixedTextTrimmed(bytes.data(), N); }
    bool operator==(const FixedText& o) const { return bytes == o.bytes; }
    bool operator!=(const FixedText& o) const { return bytes != o.bytes; }
    static constexpr int width = N;
};

template <class T> struct FieldSize;
template <> struct FieldSize<int16_t> { static constexpr int value = 2; };
template <> struct FieldSize<int32_t> { static constexpr int value = 4; };
template <> struct FieldSize<Currency> { static constexpr int value = 8; };
template <int N> struct FieldSize<FixedText<N>> { static constexpr int value = N; };
template <class T, size_t K> struct FieldSize<std::array<T, K>> {
    static constexpr int value = int(K) * FieldSize<T>::value;
};

class Encoder {
public:
    explicit Encoder(char* p) : p_(p) {}
    void operator()(const int16_t& v) { putLE(uint64_t(uint16_t(v)), 2); }
    void operator()(const int32_t& v) { putLE(uint64_t(uint32_t(v)), 4); }
    void operator()(const Currency& v) { putLE(uint64_t(v.raw()), 8); }
    template <int N> void operator()(const FixedText<N>& t) { std::memcpy(p_, t.bytes.data(), N); p_ += N; }
    template <class T, size_t K> void operator()(const std::array<T, K>& a) { for (const T& x : a) (*this)(x); }
    int offset(const char* base) const { return int(p_ - base); }

private:
    void putLE(uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            *p_++ = char((v >> (8 * i)) & 0xFF);
    }
    char* p_;
};

class Decoder {
public:
    explicit Decoder(const char* p) : p_(p) {}
    void operator()(int16_t& v) { v = int16_t(uint16_t(getLE(2))); }
    void operator()(int32_t& v) { v = int32_t(uint32_t(getLE(4))); }
    void operator()(Currency& v) { v = Currency::fromRaw(int64_t(getLE(8))); }
    template <int N> void operator()(FixedText<N>& t) { std::memcpy(t.bytes.data(), p_, N); p_ += N; }
    template <class T, size_t K> void operator()(std::array<T, K>& a) { for (T& x : a) (*this)(x); }

private:
    uint64_t getLE(int n)
    {
        uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= uint64_t(uint8_t(*p_++)) << (8 * i);
        return v;
    }
    const char* p_;
};

// Adds up the widths of a record's fields, to check them against the record length.
struct SizeCounter {
    int bytes = 0;
    template <class T> void operator()(const T&) { bytes += FieldSize<T>::value; }
};

// Where a field lies in the stored record, for scans that read a few fields straight from the
// bytes: record.visitFields(finder) with target the field's address gives its offset in found.
struct OffsetFinder {
    const void* target = nullptr;
    int bytes = 0;
    int found = -1;
    template <class T> void operator()(const T& field)
    {
        if (static_cast<const void*>(&field) == target)
            found = bytes;
        bytes += FieldSize<T>::value;
    }
};

// Mixin giving a record its byte codec from its visitFields list.
template <class R, int Length>
struct Record {
    static constexpr int Len = Length;
    static int fieldBytes()
    {
        R r;
        SizeCounter c;
        r.visitFields(c);
        return c.bytes;
    }
    // The stored place of a field: its offset and width in the record's bytes.
    template <int N> static std::pair<int, int> placeOf(FixedText<N> R::*member) { return {offsetOf(member), N}; }
    template <class T> static int offsetOf(T R::*member)
    {
        R r;
        OffsetFinder finder;
        finder.target = &(r.*member);
        r.visitFields(finder);
        return finder.found;
    }
    QByteArray encode() const
    {
        QByteArray out(Len, '\0');
        Encoder e(out.data());
        const_cast<R&>(static_cast<const R&>(*this)).visitFields(e);
        return out;
    }
    // Decodes the first Len bytes; a shorter buffer reads as if zero-filled.
    static R decode(const QByteArray& bytes) { return decode(bytes.constData(), int(bytes.size())); }
    static R decode(const char* p, int size = Len)
    {
        R r;
        if (size >= Len) {
            Decoder d(p);
            r.visitFields(d);
        } else {
            QByteArray padded(p, size > 0 ? size : 0);
            padded.append(QByteArray(Len - padded.size(), '\0'));
            Decoder d(padded.constData());
            r.visitFields(d);
        }
        return r;
    }
};

} // namespace rec
