// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Rings up two sales in turn, step by step, for ever, until it is killed: the kill test starts it
// and lets it die at a random moment. It writes in small, slow pieces so that kills land inside a
// line as well as between the steps of a sale. Once the record holds a step it prints
// "step <sale> <items rung up so far>", and once it holds a sale's end, "sale <number>".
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

void say(const char* format, long long a, long long b = 0) {
    char line[64];
    const int n = std::snprintf(line, sizeof line, format, a, b);
    [[maybe_unused]] const ssize_t wrote = ::write(1, line, size_t(n));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    SmallPieces calls;
    tillwick::sales::SalesLog log(QString::fromLocal8Bit(argv[1]), calls);
    log.setClock([] { return tillwick::test::saleTime(); });
    tillwick::test::killAfter(std::atol(argv[2]));
    for (int i = 0;; ++i) {
        qint64 number = 0;
        const bool ended = tillwick::test::ringUpShape(log, i, [&](int items) {
            number = log.openSale();
            say("step %lld %lld\n", number, items);
        });
        if (!ended) {
            std::fprintf(stderr, "not recorded: %s\n", qPrintable(log.lastError()));
            return 3;
        }
        say("sale %lld\n", number);
    }
}
