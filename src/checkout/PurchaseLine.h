#pragma once

#include <QString>

namespace tillwick {

// One item of the current purchase: its name and price text, copied from the inventory row when
// it was sold. The barcode is not kept.
struct PurchaseLine {
    QString name;
    QString price;

    bool operator==(const PurchaseLine&) const = default;
};

} // namespace tillwick
