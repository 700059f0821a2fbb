// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "money/Numbers.h"

#include <QString>

namespace tillwick {

// The message for a text that cannot be used as a number: it names what the text was meant to
// be ("the tax percentage"), quotes the text and says what is wrong with it. `hint`, if given,
// tells where to correct it.
QString unreadableTextMessage(const QString& meaning, const QString& text, ReadError error,
                              const QString& hint = {});

} // namespace tillwick
