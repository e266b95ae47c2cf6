// What the main window takes from the settings record when it starts: the data set, the
// theme, the budget period, the help buttons and the column choices of the four grids. A value
// outside its range counts as what an empty record gives.
#pragma once

#include "records/geninforec.h"

#include <array>

namespace mainwin {

struct StartSettings {
    bool sampleMode = false;
    QString theme = QStringLiteral("Blue"); // always one of the twenty theme names
    int periodIndex = 0;                    // 0 "Weekly", 1 "Bi-Monthly", 2 "Monthly"
    bool showHelp = false;
    std::array<bool, 4> memoShown{};        // register, search results, archive view, statement
    std::array<bool, 4> catShown{};
};

StartSettings ReadStartSettings(const rec::GenInfoRec& g);

// The budget period index saved for the own or the sample data set (0 when out of range).
int PeriodIndexOf(const rec::GenInfoRec& g, bool sampleSet);

// The value GridColMode keeps for a grid: 2 x memo + category.
inline int16_t GridColModeOf(bool memoShown, bool catShown) { return int16_t(2 * memoShown + catShown); }

} // namespace mainwin
