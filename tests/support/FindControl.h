// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractItemModel>
#include <QListView>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

namespace tillwick::test {

// The control called `name` (its objectName) under `root`, as a T. A test that names a control
// that is not there, or is not a T, stops at once with the name instead of going on with null.
template <typename T = QWidget> T* control(const QObject* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    if (!found)
        qFatal("No %s called \"%s\" under \"%s\".", T::staticMetaObject.className(),
               qPrintable(name), qPrintable(root->objectName()));
    return found;
}

// The texts a list column shows, top to bottom: its own column of the model it shares.
inline QStringList columnTexts(const QListView* column) {
    QStringList texts;
    for (int row = 0; row < column->model()->rowCount(); ++row)
        texts.append(column->model()->index(row, column->modelColumn()).data().toString());
    return texts;
}

} // namespace tillwick::test
