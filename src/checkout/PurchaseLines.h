// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PurchaseLine.h"
#include "inventory/RowTableModel.h"

namespace tillwick {

// The lines of the current purchase in the order of entry, as a table model with a name and a
// price column, so the two purchase columns show the same lines and share one selection.
class PurchaseLines : public RowTableModel<PurchaseLine> {
    Q_OBJECT

public:
    using RowTableModel::RowTableModel;
};

} // namespace tillwick
