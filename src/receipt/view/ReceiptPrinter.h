// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "receipt/Receipt.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;
class QThread;

namespace tillwick {
class Interaction;
}

namespace tillwick::receipt {

// Where receipts go.
struct Output {
    Paper paper = Paper::Roll80;
    QString printer;   // a printer's name; empty: the desktop's default printer
    QString pdfFolder; // when set: a PDF file in this folder instead of a printer
};

// Draws the lines of a receipt's text on `device` (a QPrinter or a QPdfWriter) in a fixed-pitch
// font: on a roll, as wide as the paper holds lineWidth(paper) characters, on one page as long
// as the text; on a sheet, at 10 points from the top left, as many pages as it takes. Returns
// why it could not, or an empty text.
QString render(const QStringList& lines, Paper paper, QPagedPaintDevice& device);

// Prints receipts without holding up the register: each is drawn and sent to the printer (or
// written as a PDF file) by a job of its own on another thread, and print() returns at once.
// When the job ends, what went wrong is told in one message through the interaction port (the
// sale is recorded whatever happens to its receipt); what went right is announced.
class ReceiptPrinter : public QObject {
    Q_OBJECT

public:
    // `interaction` must outlive the printer.
    explicit ReceiptPrinter(Interaction& interaction, QObject* parent = nullptr);
    // Waits for the jobs still running: a receipt on its way is not cut off.
    ~ReceiptPrinter() override;

    void setOutput(Output output) { output_ = std::move(output); }
    const Output& output() const { return output_; }

    // Prints `receipt` as the output says. `name` names its PDF file ("receipt-2026-03-14-…")
    // and, with the receipt's number, the job.
    void print(const Receipt& receipt, const QString& name);

    // Jobs not ended yet.
    int running() const { return int(jobs_.size()); }

signals:
    // A job ended: `error` says why it failed (empty when it did not); `file` is the PDF written.
    void printed(const QString& error, const QString& file);

private:
    Interaction& interaction_;
    Output output_;
    std::vector<QThread*> jobs_;
};

} // namespace tillwick::receipt
