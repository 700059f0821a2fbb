// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SysInfo.h"

#include "FileCheck.h"
#include "ProgramLauncher.h"
#include "port/Interaction.h"

#include <QCoreApplication>

namespace tillwick::about {

namespace {

// A 32-bit number's bytes as hexadecimal digits, highest byte first (the registry stores the
// lowest first). Every byte gives two digits, so a zero byte inside the number keeps its place;
// only the number's leading zeros are dropped.
QString hexDigits(const QByteArray& lowestFirst) {
    QString digits;
    for (auto byte = lowestFirst.crbegin(); byte != lowestFirst.crend(); ++byte)
        digits +=
            QStringLiteral("%1").arg(static_cast<unsigned char>(*byte), 2, 16, QLatin1Char('0'));
    qsizetype zeros = 0;
    while (zeros < digits.size() - 1 && digits[zeros] == u'0')
        ++zeros;
    digits.remove(0, zeros);
    return digits.isEmpty() ? QStringLiteral("0") : digits.toUpper();
}

enum class Outcome { Started, Failed, NotFound };

Outcome started(bool ok) {
    return ok ? Outcome::Started : Outcome::Failed;
}

// The tool the registry names: its command line, else the program file in its folder.
Outcome startRegisteredTool(const SysInfoTools& tools) {
    QString commandLine;
    if (GetKeyValue(tools.registry, RegistryRoot::LocalMachine, QString::fromLatin1(SysInfoPathKey),
                    QString::fromLatin1(SysInfoPathValue), commandLine)) {
        // A value of another type leaves the text empty: there is nothing to start.
        if (commandLine.trimmed().isEmpty())
            return Outcome::Failed;
        return started(tools.launcher.startCommandLine(commandLine));
    }
    QString folder;
    if (GetKeyValue(tools.registry, RegistryRoot::LocalMachine,
                    QString::fromLatin1(SysInfoFolderKey), QString::fromLatin1(SysInfoFolderValue),
                    folder)) {
        const QString program = folder + QLatin1String(SysInfoProgramFile);
        if (tools.files.fileExists(program))
            return started(tools.launcher.startProgram(program));
    }
    return Outcome::NotFound;
}

// The first desktop tool of the list found on the search path.
Outcome startDesktopTool(ProgramLauncher& launcher) {
    for (const QString& name : desktopSysInfoPrograms()) {
        const QString program = launcher.findProgram(name);
        if (!program.isEmpty())
            return started(launcher.startProgram(program));
    }
    return Outcome::NotFound;
}

} // namespace

QStringList desktopSysInfoPrograms() {
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor")};
}

bool GetKeyValue(Registry& registry, RegistryRoot root, const QString& keyName,
                 const QString& valueName, QString& text) {
    const std::optional<RegistryKey> key = registry.openKey(root, keyName, RegistryAccessMask);
    if (!key) {
        text.clear();
        return false;
    }
    const std::optional<RegistryValue> value =
        registry.queryValue(*key, valueName, RegistryValueBuffer);
    if (!value || value->data.size() > RegistryValueBuffer) {
        registry.closeKey(*key);
        text.clear();
        return false;
    }
    QByteArray data = value->data;
    if (!data.isEmpty() && data.back() == '\0')
        data.chop(1); // a string's terminator; for a number a zero top byte, which changes nothing
    if (value->type == RegistryString)
        text = QString::fromLocal8Bit(data);
    else if (value->type == RegistryDword)
        text = QStringLiteral("&h") + hexDigits(data);
    registry.closeKey(*key);
    return true;
}

bool StartSysInfo(const SysInfoTools& tools, Interaction& interaction) {
    Outcome outcome = startRegisteredTool(tools);
    if (outcome == Outcome::NotFound)
        outcome = startDesktopTool(tools.launcher);
    if (outcome == Outcome::Started)
        return true;
    interaction.message(
        QCoreApplication::translate("tillwick::about::AboutWindow", SysInfoUnavailable));
    return false;
}

} // namespace tillwick::about
