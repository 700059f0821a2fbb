// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReceiptPrinter.h"

#include "files/AtomicFile.h"
#include "port/Interaction.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cups/cups.h>
#include <memory>

namespace tillwick::receipt {

namespace {

// The translation context for every message in this file; each QT_TRANSLATE_NOOP repeats the same
// literal so the extracted strings and this lookup meet.
constexpr char Context[] = "tillwick::receipt::ReceiptPrinter";

QString translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// A roll's width and the blank at its edges, in millimetres.
constexpr double RollMargin = 3;
// Any paper but Roll58 counts as 80 mm, so this is meaningful only for rolls, and render calls it
// only when `roll` is true.
double rollWidth(Paper paper) {
    return paper == Paper::Roll58 ? 58 : 80;
}
// A sheet's blank at its edges, in millimetres, and its font.
constexpr double SheetMargin = 20;
constexpr double SheetPoints = 10;

// Device pixels to millimetres: 300 pixels at 300 dpi is 25.4 mm.
double millimetres(double pixels, double dpi) {
    return pixels / dpi * 25.4;
}

// An empty error means the job succeeded; `file` is set only when a PDF was written, so an empty
// error with an empty file means the receipt went to a printer.
struct JobResult {
    QString error;
    QString file;
};

// The receipt as a PDF file in `folder`, written whole or not at all.
JobResult writePdf(const QStringList& lines, const Output& output, const QString& name,
                   const QString& title) {
    JobResult result;
    QByteArray bytes;
    {
        // The PDF is drawn into memory inside this block, and the writer and buffer end with it,
        // before any bytes go to disk; a render error returns before the folder or file is
        // touched.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // render sizes the roll's font and page length from this device's dpi, so the resolution
        // set here feeds those numbers.
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tillwick"));
        result.error = render(lines, output.paper, writer);
        if (!result.error.isEmpty())
            return result;
    }
    const QString path = QDir(output.pdfFolder).filePath(name + QStringLiteral(".pdf"));
    // mkpath also succeeds when the folder exists already.
    if (!QDir().mkpath(output.pdfFolder)) {
        result.error = translated(QT_TRANSLATE_NOOP("tillwick::receipt::ReceiptPrinter",
                                                    "the folder %1 could not be created"))
                           .arg(QDir::toNativeSeparators(output.pdfFolder));
        return result;
    }
    files::AtomicFile file(path);
    // The first of open, write and commit that fails stops the rest, and its error string becomes
    // the job's error.
    if (!file.open() || !file.write(bytes.constData(), bytes.size()) || !file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.file = path;
    return result;
}

// The receipt on the printer the output names, or on the desktop's default printer.
JobResult printOnPrinter(const QStringList& lines, const Output& output, const QString& title) {
    JobResult result;
    // An empty name takes the default printer; either lookup gives a null info when nothing
    // matches, and the message says which case it was.
    const QPrinterInfo info = output.printer.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                       : QPrinterInfo::printerInfo(output.printer);
    if (info.isNull()) {
        result.error =
            output.printer.isEmpty()
                ? translated(QT_TRANSLATE_NOOP("tillwick::receipt::ReceiptPrinter",
                                               "no printer is set up on this computer"))
                : translated(QT_TRANSLATE_NOOP("tillwick::receipt::ReceiptPrinter",
                                               "the printer \"%1\" is not set up on this computer"))
                      .arg(output.printer);
        return result;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid()) {
        result.error = translated(QT_TRANSLATE_NOOP("tillwick::receipt::ReceiptPrinter",
                                                    "the printer \"%1\" cannot be used"))
                           .arg(info.printerName());
        return result;
    }
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Tillwick"));
    // render sets the printer's page size and margins itself before painting.
    result.error = render(lines, output.paper, printer);
    // Qt hands the job to CUPS when the painting ends, on this thread, and does not say whether
    // CUPS took it: its answer is this thread's last one (a queue that refuses jobs, a printer
    // gone since).
    if (result.error.isEmpty() && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        result.error = translated(QT_TRANSLATE_NOOP("tillwick::receipt::ReceiptPrinter",
                                                    "the printer \"%1\" did not take it: %2"))
                           .arg(info.printerName(), QString::fromUtf8(cupsLastErrorString()));
    // A failure Qt records in the printer's state is reported only when neither render nor the
    // CUPS check found one first.
    if (result.error.isEmpty() &&
        (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted))
        result.error = translated(QT_TRANSLATE_NOOP("tillwick::receipt::ReceiptPrinter",
                                                    "the printer \"%1\" did not take it"))
                           .arg(info.printerName());
    return result;
}

} // namespace

QString render(const QStringList& lines, Paper paper, QPagedPaintDevice& device) {
    const bool roll = paper == Paper::Roll80 || paper == Paper::Roll58;
    // The style hint and fixed pitch let Qt pick another monospace font when this family is not
    // installed, so columns still line up.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(SheetPoints);
    // The vertical dpi converts line spacing to millimetres for the roll's length.
    const double dpi = device.logicalDpiY();
    bool onePage = false;
    if (roll) {
        // The font that fills the roll's width with a full line.
        const double printable = (rollWidth(paper) - 2 * RollMargin) / 25.4 * device.logicalDpiX();
        const double full =
            QFontMetricsF(font, &device).horizontalAdvance(QString(lineWidth(paper), u'0'));
        // A zero width would divide by zero; the font then stays at 10 points.
        if (full > 0)
            font.setPointSizeF(SheetPoints * printable / full);
        const QFontMetricsF metrics(font, &device);
        // Margins plus one line spacing per line, at least one line so an empty text still gets a
        // page: 30 lines at 4 mm is 126 mm, rounded up to whole millimetres.
        const double height = 2 * RollMargin + millimetres(metrics.lineSpacing(), dpi) *
                                                   double(std::max<qsizetype>(lines.size(), 1));
        // ExactMatch keeps the custom size from being snapped to a standard one; onePage is true
        // only when the device accepts it, else the text is broken over pages of the size the
        // device keeps.
        onePage = device.setPageSize(QPageSize(
            QSizeF(rollWidth(paper), std::ceil(height)), QPageSize::Millimeter,
            translated(QT_TRANSLATE_NOOP("tillwick::receipt::ReceiptPrinter", "Receipt roll")),
            QPageSize::ExactMatch));
        device.setPageMargins(QMarginsF(RollMargin, RollMargin, RollMargin, RollMargin),
                              QPageLayout::Millimeter);
    } else {
        // A sheet leaves onePage false, so the loop below breaks the text over pages.
        device.setPageSize(QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
        device.setPageMargins(QMarginsF(SheetMargin, SheetMargin, SheetMargin, SheetMargin),
                              QPageLayout::Millimeter);
    }
    QPainter painter;
    // The page size and margins are set before painting begins so the first page has them.
    if (!painter.begin(&device))
        return translated(
            QT_TRANSLATE_NOOP("tillwick::receipt::ReceiptPrinter", "it could not be started"));
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    const double bottom = painter.viewport().height();
    // `y` is the baseline, starting one ascent down so the first line's top sits at the top of the
    // painter's area.
    double y = metrics.ascent();
    for (const QString& line : lines) {
        // A page that could not be made as long as the roll's text goes on to the next.
        if (!onePage && y + metrics.descent() > bottom && y > metrics.ascent()) {
            if (!device.newPage())
                return translated(QT_TRANSLATE_NOOP("tillwick::receipt::ReceiptPrinter",
                                                    "its next page could not be started"));
            y = metrics.ascent();
        }
        painter.drawText(QPointF(0, y), line);
        y += metrics.lineSpacing();
    }
    // For a printer the job is handed over here; for a PDF the document is finished here.
    if (!painter.end())
        return translated(
            QT_TRANSLATE_NOOP("tillwick::receipt::ReceiptPrinter", "it could not be finished"));
    return {};
}

ReceiptPrinter::ReceiptPrinter(Interaction& interaction, QObject* parent)
    : QObject(parent)
    , interaction_(interaction) {}

ReceiptPrinter::~ReceiptPrinter() {
    // Threads still listed are those whose finished handler has not run; each is waited for, then
    // deleted here.
    for (QThread* job : jobs_) {
        job->wait();
        delete job;
    }
}

void ReceiptPrinter::print(const Receipt& receipt, const QString& name) {
    // The output, lines and title are copied and captured by value, so a setOutput call during the
    // job does not change it.
    const Output output = output_;
    const QStringList lines = plainText(receipt, lineWidth(output.paper));
    const QString title = receipt.number;
    // The worker thread fills the result and the finished handler reads it; the shared pointer
    // keeps it alive for both.
    auto result = std::make_shared<JobResult>();
    // A non-empty PDF folder chooses a file over a printer.
    QThread* job = QThread::create([=] {
        *result = output.pdfFolder.isEmpty() ? printOnPrinter(lines, output, title)
                                             : writePdf(lines, output, name, title);
    });
    jobs_.push_back(job);
    // With `this` as context the handler runs on this object's thread, not the job's, so touching
    // jobs_ and the interaction port stays on one thread.
    connect(job, &QThread::finished, this, [this, job, result, title] {
        // The thread has finished; deleteLater defers its deletion to the event loop, and
        // running() drops by one here.
        jobs_.erase(std::find(jobs_.begin(), jobs_.end(), job));
        job->deleteLater();
        if (!result->error.isEmpty())
            interaction_.message(tr("%1: the receipt could not be printed: %2. The sale is "
                                    "recorded all the same.")
                                     .arg(title, result->error),
                                 MessageIcon::Exclamation);
        else if (!result->file.isEmpty())
            interaction_.announce(
                tr("%1: receipt written to %2").arg(title, QDir::toNativeSeparators(result->file)));
        else
            interaction_.announce(tr("%1: receipt printed").arg(title));
        // Emitted after the message or announcement, with an empty error on success and an empty
        // file for a printer.
        emit printed(result->error, result->file);
    });
    // Started only after the connection exists, so its finished signal cannot go unheard.
    job->start();
}

} // namespace tillwick::receipt
