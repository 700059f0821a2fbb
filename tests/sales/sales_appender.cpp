// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Appends two sales in turn, for ever, until it is killed: the kill test starts it and lets it
// die at a random moment. It writes in small, slow pieces so that kills land inside a sale, and
// prints the number of each sale once the record holds it.
//
//   sales_appender <folder> <microseconds until killed>

#include "KillAfter.h"
#include "SaleShapes.h"
#include "sales/SalesLog.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

class SmallPieces : public tillwick::files::FileSystem {
public:
    ssize_t writeSome(int fd, const void* data, size_t size) override {
        ::usleep(100);
        return FileSystem::writeSome(fd, data, std::min<size_t>(size, 24));
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    SmallPieces calls;
    tillwick::sales::SalesLog log(QString::fromLocal8Bit(argv[1]), calls);
    tillwick::test::killAfter(std::atol(argv[2]));
    for (int i = 0;; ++i) {
        const auto appended = log.append(tillwick::test::saleShape(i), tillwick::test::saleTime());
        if (!appended.ok()) {
            std::fprintf(stderr, "not recorded: %s\n", qPrintable(appended.error));
            return 3;
        }
        char line[32];
        const int n = std::snprintf(line, sizeof line, "%lld\n", appended.number);
        [[maybe_unused]] const ssize_t wrote = ::write(1, line, size_t(n));
    }
}
