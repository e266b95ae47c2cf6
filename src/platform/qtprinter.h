// The system's printer through Qt: the default printer when there is one, otherwise a PDF file
// (in the user's documents folder, or where setPdfOutput says), named in LastDestination().
//
// Text is laid out in twips: fonts are sized in twips (1/20 point) without hinting, so that
// the measured widths and heights are the same before and during a job and on any printer.
#pragma once

#include "platform/printer.h"

#include <QFont>
#include <memory>

class QPainter;
class QPrinter;

namespace vb {

class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

    // Whether the system has a default printer.
    static bool DefaultPrinterExists();

    // A real printer, or the PDF fallback while it is allowed.
    bool Installed() const override;

    // Print to a PDF file even when a printer exists.
    void setForcePdf(bool on) { forcePdf_ = on; }
    // Whether a PDF file stands in for a missing printer (on by default).
    void setPdfFallback(bool on) { pdfFallback_ = on; }
    // A folder for the PDF files (each job gets a new file name), or a file name ending ".pdf".
    // Empty: the user's documents folder.
    void setPdfOutput(const QString& folderOrFile) { pdfOutput_ = folderOrFile; }

    static QFont qtFont(const PrinterFont& font);

protected:
    bool beginJob(int orientation, QString* error) override;
    bool beginPage(int orientation, QString* error) override;
    bool drawText(double xTwips, double yTwips, const QString& text, const PrinterFont& font, uint32_t bgr,
                  QString* error) override;
    bool endJob(PrintDestination* destination, QString* error) override;
    void abandonJob() override;
    QSizeF printableTwips(int orientation) const override;
    double textWidthTwips(const PrinterFont& font, const QString& text) const override;
    double lineHeightTwips(const PrinterFont& font) const override;

private:
    bool usePdf() const;
    QString nextPdfFile(QString* error) const;
    void configure(QPrinter& p, int orientation) const;

    std::unique_ptr<QPrinter> job_;
    std::unique_ptr<QPainter> painter_;
    QString pdfFile_;
    QString printerName_;
    bool forcePdf_ = false;
    bool pdfFallback_ = true;
    QString pdfOutput_;
};

} // namespace vb
