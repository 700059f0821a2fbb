// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "InventoryRow.h"
#include "RowTableModel.h"

#include <optional>
#include <vector>

namespace tillwick {

// The inventory rows in the order of adding or loading, as a table model with one column per
// field (in the order of InventoryFields).
class InventoryTable : public RowTableModel<InventoryRow> {
    Q_OBJECT

public:
    using RowTableModel::RowTableModel;

    // The room to keep for `rows` rows: an eighth more. Rows loaded or appended in one piece
    // would otherwise fill their vector exactly, and the next row added would move every row to
    // a larger one, more than a frame's time at 100,000 rows. A load builds its rows with this
    // room, so taking them in moves nothing either.
    static constexpr size_t roomFor(size_t rows) { return rows + rows / 8 + 16; }

    using RowTableModel::append;
    // Appends `rows` as one change of the model.
    void append(std::vector<InventoryRow> rows);
    void setQuantity(int index, const QString& quantity);
    // Puts `rows` in place of every row, as one change of the model; returns the rows replaced.
    std::vector<InventoryRow> replaceAll(std::vector<InventoryRow> rows);

    // The first row whose barcode text equals `code` exactly, skipping `except`.
    std::optional<int> findBarcode(QStringView code,
                                   std::optional<int> except = std::nullopt) const;
};

} // namespace tillwick
