/*
 * Reads the settings record field by field. The saved theme name is used only for the sample set,
 * and only when it is a known theme; otherwise the default stays.
 */
#include "mainwindow/startsettings.h"

#include "mainwindow/themetable.h"

namespace mainwin {

StartSettings ReadStartSettings(const rec::GenInfoRec& g)
{
    StartSettings s;
    s.sampleMode = g.ShowSample == 1;
    if (s.sampleMode) {
        const QString name = g.ThemeName.trimmed();
        if (themes::isThemeName(name))
            s.theme = name;
    }
    s.periodIndex = PeriodIndexOf(g, s.sampleMode);
    s.showHelp = g.ShowHelp == 1;
    for (int i = 0; i < 4; ++i) {
        const int mode = g.GridColMode[size_t(i)];
        // Mode 3 shows both memo and category, 2 memo only, 1 category only; an out-of-range value
        // such as 7 counts as 0.
        const int m = mode >= 0 && mode <= 3 ? mode : 0;
        s.memoShown[size_t(i)] = m >= 2;
        s.catShown[size_t(i)] = m % 2 == 1;
    }
    return s;
}

int PeriodIndexOf(const rec::GenInfoRec& g, bool sampleSet)
{
    const int period = sampleSet ? g.SamplePeriodIndex : g.PeriodIndex;
    return period >= 0 && period <= 2 ? period : 0;
}

} // namespace mainwin
