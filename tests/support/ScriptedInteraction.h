// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "port/Interaction.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace tillwick::test {

// A scripted stand-in for the person at the register. Prompts are answered from a queue of
// expected (title, answer) pairs; messages, beeps and announcements are recorded. Anything that was
// not expected is noted in `unexpected`, which a test's cleanup() checks is empty.
class ScriptedInteraction : public Interaction {
public:
    struct Message {
        QString text;
        MessageIcon icon;
        bool operator==(const Message&) const = default;
    };

    // The next prompt must carry this title; it is answered with `answer` ("" = cancelled).
    void expectPrompt(const QString& title, const QString& answer) {
        prompts_.append({title, answer});
    }

    QString prompt(const QString& title, const QString& text) override {
        promptTexts.append(text);
        if (prompts_.isEmpty()) {
            unexpected.append(QStringLiteral("prompt \"%1\"").arg(title));
            return {};
        }
        const auto [expectedTitle, answer] = prompts_.takeFirst();
        if (expectedTitle != title)
            unexpected.append(
                QStringLiteral("prompt \"%1\" instead of \"%2\"").arg(title, expectedTitle));
        return answer;
    }

    void message(const QString& text, MessageIcon icon) override { messages.append({text, icon}); }
    void beep() override { ++beeps; }
    void announce(const QString& text) override { announcements.append(text); }

    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : messages)
            texts.append(m.text);
        return texts;
    }

    // Everything scripted was used and nothing unexpected happened.
    bool finished() const { return prompts_.isEmpty() && unexpected.isEmpty(); }
    QString report() const {
        QStringList lines = unexpected;
        for (const auto& [title, answer] : prompts_)
            lines.append(QStringLiteral("unused prompt \"%1\"").arg(title));
        return lines.join(QStringLiteral("; "));
    }

    QList<Message> messages;
    QStringList promptTexts;
    QStringList unexpected;
    QStringList announcements;
    int beeps = 0;

private:
    QList<QPair<QString, QString>> prompts_;
};

} // namespace tillwick::test
