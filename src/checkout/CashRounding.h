// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "money/Money.h"

namespace tillwick {

// How the register rounds amounts to whole cents. A sale's total is rounded by it, and the
// change is counted out in bills and coins by it, so the change agrees with the total on what
// a cent is. Both name it here: changing it changes both, and rounding one of them another way
// means naming another rule there, which leaves the other alone.
inline constexpr CentRounding CashRounding = CentRounding::HalfAwayFromZero;

} // namespace tillwick
