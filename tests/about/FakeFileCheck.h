#pragma once

#include "about/FileCheck.h"

#include <QSet>
#include <QStringList>

namespace tillwick::test {

// Files that exist only by being listed; every question is recorded.
class FakeFileCheck : public about::FileCheck {
public:
    bool fileExists(const QString& path) const override {
        asked.append(path);
        return files.contains(path);
    }

    QSet<QString> files;
    mutable QStringList asked;
};

} // namespace tillwick::test
