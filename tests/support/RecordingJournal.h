// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "checkout/SaleJournal.h"

#include <QStringList>
#include <vector>

namespace tillwick::test {

// A sales record that keeps each step it is given as a line of words, in order, so a test can
// compare what a sale wrote with what it should have: "item Milk 2.49 8 2.69", "tender 8 2.69",
// "coupon -1", "paid 10 7.31", "end completed", "flush". The closing steps keep the sale they
// carried in `ended`. Steps fail from the `failFrom`th (counted from 1) on, with `error`.
class RecordingJournal : public SaleJournal {
public:
    QStringList steps;
    std::vector<EndedSale> ended;
    int failFrom = 0; // 0: none fails
    QString error = QStringLiteral("No space left on device");

    bool itemRungUp(const QString& name, Money price, Money taxPercent, Money total) override {
        return take(QStringLiteral("item %1 %2 %3 %4")
                        .arg(name, text(price), text(taxPercent), text(total)));
    }
    bool itemDeleted(const QString& name, Money price, Money taxPercent, Money total) override {
        return take(QStringLiteral("delete %1 %2 %3 %4")
                        .arg(name, text(price), text(taxPercent), text(total)));
    }
    bool tendered(Money taxPercent, Money total) override {
        return take(QStringLiteral("tender %1 %2").arg(text(taxPercent), text(total)));
    }
    bool couponTaken(Money signedAmount) override {
        return take(QStringLiteral("coupon %1").arg(text(signedAmount)));
    }
    bool paymentTaken(Money paid, Money change) override {
        return take(QStringLiteral("paid %1 %2").arg(text(paid), text(change)));
    }
    bool saleEnded(const EndedSale& sale, SaleEnd end) override {
        ended.push_back(sale);
        return take(end == SaleEnd::Completed ? QStringLiteral("end completed")
                                              : QStringLiteral("end unfinished"));
    }
    void flush() override { steps.append(QStringLiteral("flush")); }
    QString lastError() const override { return error; }

    // The steps since the last call.
    QStringList takeSteps() {
        QStringList taken = steps.mid(seen_);
        seen_ = steps.size();
        return taken;
    }

private:
    static QString text(Money amount) { return amount.text(); }
    bool take(const QString& step) {
        steps.append(step);
        return failFrom == 0 || steps.size() < failFrom;
    }

    qsizetype seen_ = 0;
};

} // namespace tillwick::test
