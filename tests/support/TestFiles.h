// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTest>

namespace tillwick::test {

// The bytes of a file; "<unreadable>" when it cannot be read, so that a file that went missing
// never compares equal to one that was empty.
inline QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Writes a file afresh with exactly these bytes; the calling test fails when it cannot.
inline void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A program built beside the test (every executable of the build lands in one folder). Found at
// run time rather than compiled in, so that a test's object does not name the folder it was built
// in and the compiler cache can serve it to any clone.
inline QString builtProgram(const QString& name) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

} // namespace tillwick::test
