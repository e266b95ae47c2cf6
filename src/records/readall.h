// Every record of an open record file, decoded, in file order (index 0 is record 1).
#pragma once

#include "platform/recordfile.h"

#include <vector>

namespace rec {

template <class R>
std::vector<R> ReadAll(const vb::RecordFile& file)
{
    std::vector<R> records;
    records.reserve(size_t(file.count()));
    file.scan(1, file.count(), [&](int, const char* bytes) {
        records.push_back(R::decode(bytes));
        return true;
    });
    return records;
}

} // namespace rec
