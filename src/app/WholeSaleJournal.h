// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checkout/SaleJournal.h"

#include <QDateTime>
#include <memory>
#include <type_traits>

namespace tillwick {

// TEMPORARY, until the sales log writes each step of a sale as it happens: a sale reaches a log
// that takes only whole sales when it ends, as one block (the steps before are not written).
// Remove this file once every sales log is a SaleJournal; journalOf() then returns the log.
template <typename Log> class WholeSaleJournal final : public SaleJournal {
public:
    explicit WholeSaleJournal(Log& log)
        : log_(log) {}

    bool itemRungUp(const QString&, Money, Money, Money) override { return true; }
    bool itemDeleted(const QString&, Money, Money, Money) override { return true; }
    bool tendered(Money, Money) override { return true; }
    bool couponTaken(Money) override { return true; }
    bool paymentTaken(Money, Money) override { return true; }
    bool saleEnded(const EndedSale& sale, SaleEnd) override {
        const auto appended = log_.append(sale, QDateTime::currentDateTime());
        error_ = appended.error;
        return appended.ok();
    }
    void flush() override {}
    QString lastError() const override { return error_; }

private:
    Log& log_;
    QString error_;
};

// The log as the journal of the sales, through a WholeSaleJournal kept in `keep` while the log
// is not one itself.
template <typename Log> SaleJournal* journalOf(Log& log, std::unique_ptr<SaleJournal>& keep) {
    if constexpr (std::is_base_of_v<SaleJournal, Log>) {
        return &log;
    } else {
        keep = std::make_unique<WholeSaleJournal<Log>>(log);
        return keep.get();
    }
}

} // namespace tillwick
