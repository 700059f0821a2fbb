#pragma once

#include <QString>

namespace tillwick {

// One item the register can sell. The four texts are kept exactly as typed or loaded.
struct InventoryRow {
    QString name;
    QString price;    // read as Money when summed
    QString quantity; // read as a number when sold
    QString barcode;  // the code the purchase entry looks up; compared as text

    bool operator==(const InventoryRow&) const = default;
};

} // namespace tillwick
