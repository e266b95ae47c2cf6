/*
 * Implements the backend steps with a QPrinter and a QPainter that exist only while a job runs,
 * writing to the default printer or to a PDF file named by nextPdfFile. beginJob creates both and
 * scales the painter so that one unit is one twip. beginPage, drawText and endJob then need that
 * painter active. abandonJob tears everything down and deletes any unfinished PDF.
 */
#include "platform/qtprinter.h"

#include "platform/fonts.h"
#include "platform/system.h"
#include "platform/twips.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace vb {

namespace {
QPageLayout::Orientation qtOrientation(int orientation)
{
    // Any value but landscape prints portrait.
    return orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The paper of the PDF fallback: the locale's, with a quarter-inch margin all round.
QPageLayout pdfLayout(int orientation)
{
    // Letter under the US imperial system, A4 under any other.
    const QPageSize size(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                     : QPageSize::A4);
    return QPageLayout(size, qtOrientation(orientation), QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}
} // namespace

// The reports name Windows fonts: make sure they map onto the shipped ones.
QtPrinter::QtPrinter() { InstallFontSubstitutions(); }
// A job still running when the printer is destroyed is aborted, and its PDF removed.
QtPrinter::~QtPrinter() { abandonJob(); }

bool QtPrinter::DefaultPrinterExists() { return !QPrinterInfo::defaultPrinter().isNull(); }

// With the fallback on, printing counts as possible even without any printer.
bool QtPrinter::Installed() const { return pdfFallback_ || DefaultPrinterExists(); }

bool QtPrinter::usePdf() const { return forcePdf_ || !DefaultPrinterExists(); }

QFont QtPrinter::qtFont(const PrinterFont& font)
{
    QFont f(font.name);
    // The pixel size is in twips, rounded: 10 points gives 200 and 10.03 gives 201, never below 1.
    f.setPixelSize(qMax(1, int(font.size * 20.0 + 0.5)));
    f.setBold(font.bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::ForceOutline);
    return f;
}

double QtPrinter::textWidthTwips(const PrinterFont& font, const QString& text) const
{
    return QFontMetricsF(qtFont(font)).horizontalAdvance(text);
}

double QtPrinter::lineHeightTwips(const PrinterFont& font) const
{
    // A positive em factor for the font replaces Qt's spacing: 1.2 em at 10 points gives 240
    // twips.
    if (const double em = PrintLineHeightEm(font.name); em > 0)
        return em * font.size * 20.0;
    return QFontMetricsF(qtFont(font)).lineSpacing();
}

QSizeF QtPrinter::printableTwips(int orientation) const
{
    QPageLayout layout;
    // During a job the job's own paper is used with the orientation asked for; otherwise the PDF
    // paper, or a probe of the default printer.
    if (job_) {
        layout = job_->pageLayout();
        layout.setOrientation(qtOrientation(orientation));
    } else if (usePdf()) {
        layout = pdfLayout(orientation);
    } else {
        QPrinter probe(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        probe.setPageOrientation(qtOrientation(orientation));
        layout = probe.pageLayout();
    }
    // The paint rectangle leaves out the margins: Letter portrait is 8.5 inches wide, less two
    // quarter-inch margins, so 8 inches or 11520 twips.
    return layout.paintRect(QPageLayout::Inch).size() * 1440.0;
}

QString QtPrinter::nextPdfFile(QString* error) const
{
    // A name ending .pdf is used as it is for every job, after its folder is made.
    if (pdfOutput_.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        const QString folder = QFileInfo(pdfOutput_).absolutePath();
        if (!QDir().mkpath(folder)) {
            *error = QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder));
            return QString();
        }
        return QFileInfo(pdfOutput_).absoluteFilePath();
    }
    QString folder = pdfOutput_;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    const QString stem = App::Title() + QStringLiteral(" printout ")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    QString name = QDir(folder).absoluteFilePath(stem + QStringLiteral(".pdf"));
    // Jobs in the same second get stem.pdf, then stem (2).pdf, then stem (3).pdf.
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = QDir(folder).absoluteFilePath(stem + QStringLiteral(" (%1).pdf").arg(n));
    return name;
}

bool QtPrinter::beginJob(int orientation, QString* error)
{
    // Drops any job left from before, so only one job exists at a time.
    abandonJob();
    printerName_.clear();
    if (usePdf()) {
        pdfFile_ = nextPdfFile(error);
        if (pdfFile_.isEmpty())
            return false;
        job_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        job_->setOutputFormat(QPrinter::PdfFormat);
        job_->setOutputFileName(pdfFile_);
        job_->setPageLayout(pdfLayout(orientation));
        job_->setCreator(App::Title());
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        printerName_ = info.printerName();
        job_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        job_->setPageOrientation(qtOrientation(orientation));
    }
    job_->setDocName(App::Title());
    painter_ = std::make_unique<QPainter>();
    // On failure job_ and painter_ stay; the abandonJob that EndDoc calls later releases them and
    // deletes the PDF.
    if (!painter_->begin(job_.get())) {
        *error = pdfFile_.isEmpty()
            ? QStringLiteral("Printing could not start on %1.").arg(printerName_)
            : QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(pdfFile_));
        return false;
    }
    // Draw in twips.
    const double scale = job_->resolution() / 1440.0;
    painter_->scale(scale, scale);
    return true;
}

bool QtPrinter::beginPage(int orientation, QString* error)
{
    if (!job_ || !painter_ || !painter_->isActive()) {
        *error = QStringLiteral("No print job is running.");
        return false;
    }
    // Set before newPage so that the change applies to the page being opened.
    job_->setPageOrientation(qtOrientation(orientation));
    if (!job_->newPage()) {
        *error = QStringLiteral("The printer could not start a new page.");
        return false;
    }
    return true;
}

bool QtPrinter::drawText(double xTwips, double yTwips, const QString& text, const PrinterFont& font,
                         uint32_t bgr, QString* error)
{
    if (!painter_ || !painter_->isActive()) {
        *error = QStringLiteral("No print job is running.");
        return false;
    }
    const QFont f = qtFont(font);
    painter_->setFont(f);
    painter_->setPen(FromVbColor(bgr));
    // The baseline divides the line as the font divides its own height.
    const QFontMetricsF m(f);
    // A line of 240 twips with an ascent of 18 and a descent of 6 puts the baseline 180 below the
    // line's top; qMax keeps a zero-height font from dividing by zero.
    const double baseline = lineHeightTwips(font) * m.ascent() / qMax(1.0, m.ascent() + m.descent());
    painter_->drawText(QPointF(xTwips, yTwips + baseline), text);
    return true;
}

bool QtPrinter::endJob(PrintDestination* destination, QString* error)
{
    const bool ended = painter_ && painter_->end();
    const bool printerOk = job_ && job_->printerState() != QPrinter::Error && job_->printerState() != QPrinter::Aborted;
    const QString file = pdfFile_;
    // Both are released before the outcome is reported, so no path leaves a job behind.
    painter_.reset();
    job_.reset();
    pdfFile_.clear();
    if (!ended || !printerOk) {
        *error = file.isEmpty() ? QStringLiteral("The print job could not be finished on %1.").arg(printerName_)
                                : QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(file));
        if (!file.isEmpty())
            QFile::remove(file);
        return false;
    }
    // An empty PDF file counts as a failed write.
    if (!file.isEmpty() && QFileInfo(file).size() <= 0) {
        *error = QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(file));
        return false;
    }
    // The printer's name for a printer job and the file for a PDF job; the other stays empty.
    destination->printerName = file.isEmpty() ? printerName_ : QString();
    destination->pdfFile = file;
    return true;
}

void QtPrinter::abandonJob()
{
    if (painter_ && painter_->isActive()) {
        // Aborted before end, so the printer discards what was drawn instead of printing it.
        job_->abort();
        painter_->end();
    }
    painter_.reset();
    job_.reset();
    if (!pdfFile_.isEmpty())
        QFile::remove(pdfFile_);
    pdfFile_.clear();
}

} // namespace vb
