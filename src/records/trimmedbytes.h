// The bytes of a fixed text field as its trimmed text reads them (blanks and NULs at both ends
// left out), for tests that run on every record of a file where making a text of each field
// would cost more than reading the record.
#pragma once

#include "records/fields.h"

#include <string_view>

namespace rec {

inline std::string_view TrimmedBytes(const char* bytes, size_t width)
{
    const auto blank = [](char c) { return c == ' ' || c == '\0'; };
    size_t first = 0, last = width;
    while (first < last && blank(bytes[first]))
        ++first;
    while (last > first && blank(bytes[last - 1]))
        --last;
    return std::string_view(bytes + first, last - first);
}

template <int N>
std::string_view TrimmedBytes(const FixedText<N>& field)
{
    return TrimmedBytes(field.bytes.data(), size_t(N));
}

} // namespace rec
