// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EndedSale.h"
#include "money/Money.h"

#include <QString>

namespace tillwick {

// How a sale ended.
enum class SaleEnd {
    Completed,  // New, confirmed: the sale counts, its tender is cash taken
    Unfinished, // the program ended (Exit, the close box, a signal) without New: kept, not cash
};

// Where the sale being rung up is written step by step, as each step happens, so that a crash
// loses nothing rung up. Each step is on its way to the disk when the call returns (written, not
// yet flushed); ending a sale flushes it. A sale's first step opens it in the record, its end
// closes it; a sale never closed (the program was killed) is closed as interrupted at the next
// start. Each call returns false when the step could not be written, with the reason in words in
// lastError().
//
// Every step carries the sale's figures as they stand after it: `taxPercent` and `total` are the
// running total's tax and amount with tax (before coupons).
class SaleJournal {
public:
    virtual ~SaleJournal() = default;

    // A purchase line rung up (Enter), or taken out again (Delete Selected).
    virtual bool itemRungUp(const QString& name, Money price, Money taxPercent, Money total) = 0;
    virtual bool itemDeleted(const QString& name, Money price, Money taxPercent, Money total) = 0;
    // The tender was set afresh from the total (Done, and any change of the total after Done):
    // the coupons so far no longer stand; the tender is `total`.
    virtual bool tendered(Money taxPercent, Money total) = 0;
    // A coupon added to (+) or taken off (-) the tender.
    virtual bool couponTaken(Money signedAmount) = 0;
    // The change was computed for `paid` against the tender as it stands.
    virtual bool paymentTaken(Money paid, Money change) = 0;
    // The sale ends, with everything it held; the record is flushed to disk.
    virtual bool saleEnded(const EndedSale& sale, SaleEnd end) = 0;
    // Flushes what is written to disk without ending anything (the session may be ending).
    virtual void flush() = 0;

    virtual QString lastError() const = 0;
};

} // namespace tillwick
