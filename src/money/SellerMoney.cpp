// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SellerMoney.h"

#include <algorithm>

namespace tillwick {

SellerMoney::SellerMoney()
    : held(format.currency().usualDenominations()) {}

SellerMoney::SellerMoney(MoneyFormat format, std::vector<Denomination> held, Money cashStep)
    : format(std::move(format))
    , held(std::move(held))
    , cashStep(cashStep) {}

std::optional<Money> SellerMoney::cashDue(Money tender) const {
    const auto stepped = tender.roundedToStep(cashStep, StepRounding::HalfAwayFromZero);
    if (!stepped)
        return std::nullopt;
    return stepped->roundedToStep(currency().smallestUnit(), StepRounding::HalfAwayFromZero);
}

std::optional<std::vector<PieceCount>> SellerMoney::pieces(Money amount) const {
    return Currency::fewestPieces(amount, held);
}

std::vector<Denomination> SellerMoney::heldPieces(const Currency& currency,
                                                  const std::optional<QStringList>& held) {
    if (!held)
        return currency.usualDenominations();
    // A value held is one piece in the drawer: where a note and a coin share it ($ 1), the usual
    // one of the two stands for it.
    const auto& all = currency.denominations();
    std::vector<Denomination> pieces;
    for (const Denomination& piece : all) {
        if (!held->contains(piece.text))
            continue;
        const bool usualTwin = std::any_of(all.begin(), all.end(), [&](const Denomination& other) {
            return other.value == piece.value && !other.rare && !(other == piece);
        });
        if (piece.rare && usualTwin)
            continue;
        if (!pieces.empty() && pieces.back().value == piece.value)
            continue;
        pieces.push_back(piece);
    }
    return pieces.empty() ? currency.usualDenominations() : pieces;
}

} // namespace tillwick
