// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "InventoryRow.h"
#include "RowTableModel.h"

#include <QHash>
#include <optional>
#include <vector>

namespace tillwick {

// The inventory rows in the order of adding or loading, as a table model with one column per
// field (in the order of InventoryFields). An index of the barcodes, kept up to date by every
// change of the rows, finds a row by its code at once: a ring-up, an Add or a Modify costs no
// search through 100,000 rows. (Its changes of the rows hide RowTableModel's, which would leave
// the index behind: change the rows only through this class.)
class InventoryTable : public RowTableModel<InventoryRow> {
    Q_OBJECT

public:
    using RowTableModel::RowTableModel;

    // The room to keep for `rows` rows: an eighth more. Rows loaded or appended in one piece
    // would otherwise fill their vector exactly, and the next row added would move every row to
    // a larger one, more than a frame's time at 100,000 rows. A load builds its rows with this
    // room, so taking them in moves nothing either.
    static constexpr size_t roomFor(size_t rows) { return rows + rows / 8 + 16; }

    void append(InventoryRow row);
    // Appends `rows` as one change of the model.
    void append(std::vector<InventoryRow> rows);
    void replace(int index, InventoryRow row);
    void remove(int index);
    void clear();
    void setQuantity(int index, const QString& quantity);
    // Puts `rows` in place of every row, as one change of the model; returns the rows replaced.
    std::vector<InventoryRow> replaceAll(std::vector<InventoryRow> rows);

    // The first row whose barcode text equals `code` exactly, skipping `except`.
    std::optional<int> findBarcode(QStringView code,
                                   std::optional<int> except = std::nullopt) const;

private:
    // The rows whose barcode has one hash value: the first, and how many (more than one only
    // where a file edited by hand gave two rows one code, or two codes share a hash value).
    // The index holds numbers only, so that clearing it or moving rows up frees and touches no
    // strings: at 100,000 rows that is a fraction of a millisecond instead of many.
    struct Rows {
        int first = 0;
        int count = 0;
    };
    static size_t hashOf(QStringView code);
    void indexRow(int index);
    void unindexRow(int index);
    void reindex();

    QHash<size_t, Rows> barcodes_;
};

} // namespace tillwick
