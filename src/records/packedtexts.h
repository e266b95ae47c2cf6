// Text fields of many records kept compactly, for lists that hold a whole file but show only a
// few rows at a time: each row's fields are stored one after another without their trailing
// blanks, and put back blank-padded, so the bytes read back are the very bytes stored.
#pragma once

#include "records/fields.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace rec {

template <int Fields>
class PackedTexts
{
public:
    int count() const { return int(rows_.size()); }
    void reserve(size_t rows, size_t bytesPerRow)
    {
        rows_.reserve(rows);
        text_.reserve(rows * bytesPerRow);
    }

    // Appends a row made of these fields.
    template <int... N>
    void add(const FixedText<N>&... fields)
    {
        static_assert(sizeof...(N) == Fields, "one text for each field of the row");
        static_assert(((N <= 255) && ...), "a field's length is kept in a byte");
        Row row;
        row.offset = text_.size();
        int f = 0;
        (append(row, f++, fields.bytes.data(), N), ...);
        rows_.push_back(row);
    }

    // Appends a row read straight from a stored record: each field's offset and width in it.
    void addStored(const char* record, const std::array<std::pair<int, int>, Fields>& places)
    {
        Row row;
        row.offset = text_.size();
        for (int f = 0; f < Fields; ++f)
            append(row, f, record + places[size_t(f)].first, places[size_t(f)].second);
        rows_.push_back(row);
    }

    // Puts row i's fields back into these fields.
    template <int... N>
    void get(int i, FixedText<N>&... fields) const
    {
        static_assert(sizeof...(N) == Fields, "one text for each field of the row");
        const Row& row = rows_[size_t(i)];
        size_t at = row.offset;
        int f = 0;
        (restore(row, f++, at, fields.bytes.data(), N), ...);
    }

    // Whether row i holds the same bytes as row j of other.
    bool sameRow(int i, const PackedTexts& other, int j) const
    {
        const Row& a = rows_[size_t(i)];
        const Row& b = other.rows_[size_t(j)];
        if (a.length != b.length)
            return false;
        size_t n = 0;
        for (uint8_t len : a.length)
            n += len;
        return text_.compare(a.offset, n, other.text_, b.offset, n) == 0;
    }

private:
    struct Row {
        size_t offset = 0; // into text_
        std::array<uint8_t, Fields> length{};
    };

    void append(Row& row, int f, const char* bytes, int width)
    {
        // Most fields are mostly blank: the blanks at the end are skipped eight at a time.
        constexpr uint64_t kEightBlanks = 0x2020202020202020ULL;
        int n = width;
        for (uint64_t word; n >= 8; n -= 8) {
            std::memcpy(&word, bytes + n - 8, 8);
            if (word != kEightBlanks)
                break;
        }
        while (n > 0 && bytes[n - 1] == ' ')
            --n;
        text_.append(bytes, size_t(n));
        row.length[size_t(f)] = uint8_t(n);
    }
    void restore(const Row& row, int f, size_t& at, char* bytes, int width) const
    {
        const size_t n = row.length[size_t(f)];
        std::fill(bytes, bytes + width, ' ');
        std::copy_n(text_.data() + at, n, bytes);
        at += n;
    }

    std::vector<Row> rows_;
    std::string text_;
};

} // namespace rec
