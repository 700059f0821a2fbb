// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "version/Version.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace tillwick {

namespace {

// Printed unchanged for -h and --help; the exit statuses it names are the ones this code and the
// header use: 0 by default, NoDisplayStatus 1 and MistakeStatus 2.
const QString HelpText = QStringLiteral(
    "Usage: tillwick [OPTION]\n"
    "A small cash register for bake sales and market stalls.\n"
    "\n"
    "Without an option it opens the register on the data folder ($XDG_DATA_HOME/Tillwick,\n"
    "by default ~/.local/share/Tillwick); when a register is already open there, that one\n"
    "comes to the front instead.\n"
    "\n"
    "  --day                  open the register with its Sales of the Day window (F9): the\n"
    "                         day's sales, voids, float, pay in and out, and the close\n"
    "  --report [DAY]         write the page of a day's sales (DAY: YYYY-MM-DD, or\n"
    "                         YYYY-MM-DD-2 for a date's second day; by default the open\n"
    "                         day) and open it in the web browser\n"
    "  --report FROM..TO      the same for the days FROM to TO (YYYY-MM-DD..YYYY-MM-DD)\n"
    "  -h, --help             show this help and end\n"
    "  -v, --version          show the version and end\n"
    "\n"
    "Exit status: 0 when all went well; 1 when there is no display, another register holds\n"
    "the data folder without answering, or the page cannot be written; 2 for a mistake on\n"
    "the command line.\n");

// The options Qt itself reads from the command line of a program with windows; QApplication
// takes them out of the arguments it gets. A session manager restarts the program with -session.
const char* const QtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme",   "plugin",   "display",     "session",
    "style",    "stylesheet",         "qwindowgeometry", "geometry", "qwindowicon", "qwindowtitle",
    "title"};
// Qt's options that take no value. read registers them as plain flags so the parser accepts
// "-reverse" instead of calling it unknown.
const char* const QtFlags[] = {"reverse"};

// The argument as typed for an option the parser names without its dashes and value.
QString typed(const QStringList& arguments, const QString& name) {
    // Starts at 1 to skip the program's name. Each argument is cut at '=', then one or two leading
    // dashes are dropped before comparing with the name. For example, if the parser reports "frob"
    // for "--frob=1", this returns "--frob".
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString argument = arguments[i].section(QLatin1Char('='), 0, 0);
        if (argument.startsWith(QLatin1Char('-')) &&
            QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1) == name)
            return argument;
    }
    // No argument matched, so the spelling is rebuilt: one dash for a one-letter name, two dashes
    // otherwise.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Every mistake leaves with status 2 and one line for standard error, starting with the program's
// name and ending with the hint and a newline.
CommandLine::Outcome mistake(const QString& what) {
    CommandLine::Outcome outcome;
    outcome.action = CommandLine::Action::Mistake;
    outcome.status = CommandLine::MistakeStatus;
    outcome.error = QStringLiteral("tillwick: %1 (try --help)\n").arg(what);
    return outcome;
}

} // namespace

CommandLine::Outcome CommandLine::read(const QStringList& arguments) {
    QCommandLineParser parser;
    // A single dash with several letters is read as one long option: "-platform" is the option
    // "platform" rather than the letters p, l, a and so on. This is what lets Qt's single-dash
    // options through, while "-h" and "-v" still match their one-letter names.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // Declared without a value, so its DAY or FROM..TO comes back as a positional argument and is
    // gathered when the Report outcome is built.
    const QCommandLineOption report(QStringLiteral("report"));
    const QCommandLineOption day(QStringLiteral("day"));
    parser.addOptions({help, version, report, day});
    // Each of Qt's options gets a value name, so "-style fusion" uses up "fusion" instead of
    // leaving it as an unexpected positional argument. The values are not used here.
    for (const char* name : QtOptionsWithValue)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : QtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // QCommandLineParser treats the first element as the program's name and skips it, so an empty
    // list is given a name to skip.
    if (!parser.parse(arguments.isEmpty() ? QStringList{QStringLiteral("tillwick")} : arguments)) {
        // Unknown options are reported before any other parse error, by the first one as the user
        // typed it.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return mistake(
                QStringLiteral("unknown option '%1'").arg(typed(arguments, unknown.first())));
        // Other errors, such as an option missing its value: Qt's sentence loses its final period
        // and starts lower-case to fit the "tillwick: ... (try --help)" line, so "Xyz." becomes
        // "xyz".
        QString what = parser.errorText();
        if (what.endsWith(QLatin1Char('.')))
            what.chop(1);
        // Checked before indexing, so an empty error text does not index past the end.
        if (!what.isEmpty())
            what[0] = what[0].toLower();
        return mistake(what);
    }

    Outcome outcome;
    // Help wins over version, and version over report, so "--version --help" prints the help;
    // --day is only read when none of these is set.
    if (parser.isSet(help)) {
        outcome.action = Action::Help;
        outcome.output = HelpText;
    } else if (parser.isSet(version)) {
        outcome.action = Action::Version;
        outcome.output = QStringLiteral("Tillwick %1\n").arg(QLatin1String(TILLWICK_VERSION));
    } else if (parser.isSet(report)) {
        outcome.action = Action::Report;
        // Rebuilt rather than passed through: Qt's options and --day are left out. For "tillwick
        // --day --report A..B" the list is {"tillwick", "--report", "A..B"}; every positional
        // argument follows, and ReportCommand judges how many there are.
        outcome.reportArguments = QStringList{arguments.first(), QStringLiteral("--report")} +
                                  parser.positionalArguments();
    } else if (!parser.positionalArguments().isEmpty()) {
        // Without --report, no positional argument is accepted; only the first is named.
        return mistake(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    } else {
        // The action stays Register and the status stays 0, from Outcome's defaults.
        outcome.dayWindow = parser.isSet(day);
    }
    return outcome;
}

// An empty variable counts as unset. Wayland counts as present when either WAYLAND_DISPLAY or
// WAYLAND_SOCKET is set.
QString CommandLine::missingDisplay(const QProcessEnvironment& environment) {
    const bool x11 = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
                         !environment.value(QStringLiteral("WAYLAND_SOCKET")).isEmpty();
    // QT_QPA_PLATFORM names the platforms Qt tries in turn ("wayland;xcb"), each perhaps with
    // arguments after a colon. Those other than X11 and Wayland (offscreen, vnc, eglfs, ...) need
    // no display server, or Qt says itself what they lack.
    const QString platforms = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    // With no platform chosen, any one of the display variables is enough.
    if (platforms.trimmed().isEmpty()) {
        if (x11 || wayland)
            return {};
        return QStringLiteral("tillwick: no display to open the register on (neither DISPLAY "
                              "nor WAYLAND_DISPLAY is set)\n");
    }
    QString missing;
    // The platforms are tried in the order listed, and the first usable one ends the check. For
    // "wayland;xcb" with only DISPLAY set, the wayland entry records that WAYLAND_DISPLAY is
    // missing, then xcb returns empty.
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("xcb")) {
            if (x11)
                return {};
            missing = QStringLiteral("DISPLAY is not set");
        } else if (name.startsWith(QLatin1String("wayland"))) {
            // Named by the user, Wayland's client library falls back on the usual socket.
            const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
            if (wayland ||
                (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/wayland-0"))))
                return {};
            missing = QStringLiteral("WAYLAND_DISPLAY is not set");
        } else if (!name.isEmpty()) {
            return {};
        }
    }
    // Still empty when every entry had an empty name, as in ":opts".
    if (missing.isEmpty())
        return {};
    // Names what the last X11 or Wayland entry lacked: "wayland;xcb" with neither set reports that
    // DISPLAY is not set.
    return QStringLiteral("tillwick: no display to open the register on (%1)\n").arg(missing);
}

} // namespace tillwick
