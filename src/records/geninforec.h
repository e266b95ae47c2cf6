// The general settings, record 1 of "Geninfo.dat": one record for both data sets.
#pragma once

#include "records/fields.h"

namespace rec {

struct GenInfoRec : Record<GenInfoRec, 236> {
    int16_t PeriodIndex = 0;
    int16_t SamplePeriodIndex = 0;
    FixedText<50> ThemeName;
    int16_t ShowSample = 0;
    int16_t ShowHelp = 0;
    std::array<int16_t, 4> GridColMode{};
    // Nothing reads or writes these; they go back to disk as they were read.
    FixedText<150> Reserved1;
    FixedText<20> Reserved2;

    template <class V> void visitFields(V& v)
    {
        v(PeriodIndex); v(SamplePeriodIndex); v(ThemeName); v(ShowSample); v(ShowHelp);
        v(GridColMode); v(Reserved1); v(Reserved2);
    }
};

} // namespace rec
