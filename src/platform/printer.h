// The printer the reports and the calculator tape print on, with the operations they name:
// font name, size and one bold flag, colour, orientation, scale mode, the current position,
// text extent, print a line, new page, end of document.
//
// A job starts with the first line printed and ends with EndDoc. Settings stay as they were set
// from one job to the next. Every operation that can fail returns false and leaves the reason in
// LastError(); after a failure the rest of the job is refused with the same reason, and EndDoc
// returns false and abandons the job, so a caller may check each step or only EndDoc.
//
// Positions are measured from the top left corner of the printable area. A line that would run
// past the bottom of the page starts a new page, so that no printed text is lost.
#pragma once

#include <QSizeF>
#include <QString>
#include <cstdint>

namespace vb {

enum PrinterOrientation : int { vbPRORPortrait = 1, vbPRORLandscape = 2 };
enum PrinterScaleMode : int { vbTwips = 1, vbPoints = 2, vbInches = 5 };

struct PrinterFont {
    QString name = QStringLiteral("Arial");
    double size = 10.0; // points
    bool bold = false;
};

// Where an ended job went: a printer's name, or the PDF file written in place of a printer.
struct PrintDestination {
    QString printerName;
    QString pdfFile;
};

class Printer {
public:
    virtual ~Printer() = default;

    // Whether printing is possible at all ("is there a printer installed").
    virtual bool Installed() const = 0;

    QString FontName() const { return font_.name; }
    void SetFontName(const QString& name) { font_.name = name; }
    double FontSize() const { return font_.size; }
    bool SetFontSize(double points); // refused outside 1 to 2160 points
    bool FontBold() const { return font_.bold; }
    void SetFontBold(bool bold) { font_.bold = bold; }
    const PrinterFont& Font() const { return font_; }
    // Text colour as a &HBBGGRR value.
    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t bgr) { foreColor_ = bgr; }

    // 1 portrait, 2 landscape; a change during a job applies from the next page on.
    int Orientation() const { return orientation_; }
    bool SetOrientation(int orientation);
    int ScaleMode() const { return scaleMode_; }
    bool SetScaleMode(int mode); // vbTwips, vbPoints or vbInches

    // In the scale unit.
    double CurrentX() const { return fromTwips(x_); }
    double CurrentY() const { return fromTwips(y_); }
    void SetCurrentX(double x) { x_ = toTwips(x); }
    void SetCurrentY(double y) { y_ = toTwips(y); }
    // The printable area of a page in the current orientation, in the scale unit.
    double ScaleWidth() const { return fromTwips(printableTwips(orientation_).width()); }
    double ScaleHeight() const { return fromTwips(printableTwips(orientation_).height()); }
    double TextWidth(const QString& text) const { return fromTwips(textWidthTwips(font_, text)); }
    // The height of one line in the current font, whatever the text.
    double TextHeight(const QString& text = QString()) const;

    // Prints `text` at the current position, then moves to the start of the next line.
    bool Print(const QString& text = QString());
    bool NewPage();
    // Ends the job and sends it out. Without a job it does nothing and succeeds.
    bool EndDoc();

    bool JobActive() const { return jobActive_; }
    int Page() const { return page_; } // page number within the job, 0 without a job
    QString LastError() const { return error_; }
    PrintDestination LastDestination() const { return destination_; }

protected:
    // Backend steps; positions in twips from the top left of the printable area.
    virtual bool beginJob(int orientation, QString* error) = 0;
    virtual bool beginPage(int orientation, QString* error) = 0; // every page after the first
    virtual bool drawText(double xTwips, double yTwips, const QString& text, const PrinterFont& font,
                          uint32_t bgr, QString* error) = 0;
    virtual bool endJob(PrintDestination* destination, QString* error) = 0;
    virtual void abandonJob() = 0;
    virtual QSizeF printableTwips(int orientation) const = 0;
    virtual double textWidthTwips(const PrinterFont& font, const QString& text) const = 0;
    virtual double lineHeightTwips(const PrinterFont& font) const = 0;

private:
    double toTwips(double v) const;
    double fromTwips(double twips) const;
    bool fail(const QString& error);
    bool ensureJob();
    bool startNextPage();

    PrinterFont font_;
    uint32_t foreColor_ = 0;
    int orientation_ = vbPRORPortrait;
    int scaleMode_ = vbTwips;
    double x_ = 0;
    double y_ = 0;
    bool jobActive_ = false;
    bool jobFailed_ = false;
    int page_ = 0;
    QString error_;
    PrintDestination destination_;
};

// The printer in use: the system's (QtPrinter) unless a test installed another.
Printer& printer();
// Installs `p` (not owned); nullptr goes back to the system's printer.
void setPrinter(Printer* p);
inline bool PrinterInstalled() { return printer().Installed(); }

class PrinterInstaller {
public:
    explicit PrinterInstaller(Printer& p);
    ~PrinterInstaller();
    PrinterInstaller(const PrinterInstaller&) = delete;
    PrinterInstaller& operator=(const PrinterInstaller&) = delete;

private:
    Printer* previous_;
};

} // namespace vb
