// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QListView;

namespace tillwick {

class Change;
class Interaction;

// The change window: the amount paid less the final tender, the change and the bills and coins
// to hand back. It is filled once, when it opens, and does not follow later changes. OK and the
// close box close it; Return and Escape do not.
class ChangeWindow : public QWidget {
    Q_OBJECT

public:
    // `paidText` and `tenderText` are shown as given ("$ 20", "$ 12.34").
    ChangeWindow(const QString& paidText, const QString& tenderText, const Change& change,
                 Interaction& interaction, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QListView* lstChange_;
};

} // namespace tillwick
