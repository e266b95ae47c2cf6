// The bytes of a fixed text field as its trimmed text reads them (blanks and NULs at both ends
// left out), for tests that run on every record of a file where making a text of each field
// would cost more than reading the record.
#pragma once

#include "records/fields.h"

#include <string_view>

namespace rec {

template <int N>
std::string_view TrimmedBytes(const FixedText<N>& field)
{
    const auto blank = [](char c) { return c == ' ' || c == '\0'; };
    size_t first = 0, last = N;
    while (first < last && blank(field.bytes[first]))
        ++first;
    while (last > first && blank(field.bytes[last - 1]))
        --last;
    return std::string_view(field.bytes.data() + first, last - first);
}

} // namespace rec
