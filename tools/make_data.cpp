// Writes the data sets the program ships, the user's own and the sample set, into the Data
// folder given on the command line. Run by the build; the output is the same on every run.
#include "platform/recordfile.h"
#include "records/sampledata.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_data <Data folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    try {
        rec::WriteOwnDataSet(folder);
        rec::WriteSampleDataSet(folder);
        rec::WriteFirstSettings(folder);
    } catch (const vb::RecordFileError& e) {
        std::fprintf(stderr, "make_data: %s\n", qPrintable(e.message));
        return 1;
    }
    return 0;
}
