// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile/ProfileDocument.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <map>
#include <thread>

using tillwick::profile::Encoding;
using tillwick::profile::ProfileDocument;

namespace {

// QByteArray from a C string stops at the first NUL, so rows that need NUL bytes build their
// arrays with an explicit length instead.
QByteArray utf8(const char* text) {
    return QByteArray(text);
}
// A null string marks "no value expected", unlike "", which expects a key with an empty value.
QString missing() {
    return QString();
}

} // namespace

class TestProfileDocument : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void writes_data();
    void writes();
    void unchangedDocumentIsTheSameBytes_data();
    void unchangedDocumentIsTheSameBytes();
    void manyWritesAgreeWithASimpleModel();
    void firstSectionOfEachNameAmongMany();
    void valuesOutliveTheDocumentAndChangeAlone();
};

// Bytes of a file, a lookup, and the value found (a null string: none).
void TestProfileDocument::reads_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // The same lookup must succeed whichever line break the file uses, including CR alone and a
    // mix within one file.
    QTest::newRow("nominal: CR LF lines") << utf8("[Tax]\r\nTax=8\r\n") << "Tax"
                                          << "Tax"
                                          << "8";
    QTest::newRow("nominal: LF lines") << utf8("[Tax]\nTax=8\n") << "Tax"
                                       << "Tax"
                                       << "8";
    QTest::newRow("nominal: CR lines") << utf8("[A]\rx=1\r[Tax]\rTax=8\r") << "Tax"
                                       << "Tax"
                                       << "8";
    QTest::newRow("nominal: mixed line breaks") << utf8("[A]\r\nx=1\n[Tax]\rTax=8") << "Tax"
                                                << "Tax"
                                                << "8";
    QTest::newRow("nominal: last line without a break") << utf8("[A]\nk=1") << "A"
                                                        << "k"
                                                        << "1";
    QTest::newRow("nominal: names match without regard to case")
        << utf8("[itemNAME]\nITEMname=x\n") << "ItemName"
        << "itemname"
        << "x";
    // Blanks around section and key names are trimmed, but everything after the = is the value, so
    // "=  8 " yields "  8 ".
    QTest::newRow("nominal: blanks around names ignored, the value kept as it stands")
        << utf8("  [ Tax ]  \n\t Tax \t=  8 \n") << "Tax"
        << "Tax"
        << "  8 ";
    // A value is not cut at ;, #, brackets or quotes: only the line break ends it.
    QTest::newRow("nominal: the value runs from the first = to the end of the line")
        << utf8("[A]\nk=a=b;c[d]#\"e\" 'f'\n") << "A"
        << "k"
        << "a=b;c[d]#\"e\" 'f'";
    QTest::newRow("nominal: an empty value") << utf8("[A]\nk=\n") << "A"
                                             << "k"
                                             << "";
    // Section names compare without case, and only the first section of a name is used.
    QTest::newRow("nominal: the first section of a name wins")
        << utf8("[A]\nk=1\n[a]\nk=2\n") << "A"
        << "k"
        << "1";
    // The later section's keys are not merged into the first: k, which lives only in [a], is not
    // found.
    QTest::newRow("nominal: keys of a later section of the same name are not seen")
        << utf8("[A]\nx=1\n[a]\nk=2\n") << "A"
        << "k" << missing();
    QTest::newRow("nominal: the first key of a name wins") << utf8("[A]\nk=1\nK=2\n") << "A"
                                                           << "k"
                                                           << "1";
    QTest::newRow("nominal: UTF-8") << utf8("[A]\nk=Caf\xc3\xa9 \xe2\x82\xac\n") << "A"
                                    << "k" << QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac");
    // One sequence that is not valid UTF-8 makes the whole file decode as Windows-1252, not just
    // the bad bytes.
    QTest::newRow("nominal: a file that is not UTF-8 reads as Windows-1252")
        << utf8("[A]\nk=Caf\xe9 \x80\x93\x81\n") << "A"
        << "k" << QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac\xe2\x80\x9c\xc2\x81");
    QTest::newRow("nominal: Windows-1252 names are found by their text")
        << utf8("[Caf\xe9]\nk=1\n") << QString::fromUtf8("Caf\xc3\xa9") << "k"
        << "1";
    // The byte order mark is skipped for parsing, yet reads() checks that toBytes still gives it
    // back.
    QTest::newRow("nominal: a UTF-8 byte order mark is not part of the first line")
        << utf8("\xEF\xBB\xBF[A]\nk=1") << "A"
        << "k"
        << "1";
    // A byte order mark does not force UTF-8: the invalid byte after it still makes the file
    // decode as Windows-1252.
    QTest::newRow("nominal: a byte order mark before a file that is not UTF-8")
        << utf8("\xEF\xBB\xBF[A]\nk=\xe9") << "A"
        << "k" << QString::fromUtf8("\xc3\xa9");
    QTest::newRow("nominal: text after the closing bracket is ignored")
        << utf8("[A] ; note\nk=1") << "A"
        << "k"
        << "1";
    QTest::newRow("missing: key") << utf8("[A]\nk=1\n") << "A"
                                  << "j" << missing();
    QTest::newRow("missing: section") << utf8("[A]\nk=1\n") << "B"
                                      << "k" << missing();
    QTest::newRow("missing: empty file") << utf8("") << "A"
                                         << "k" << missing();
    QTest::newRow("missing: comment lines are not keys") << utf8("[A]\n;k=1\n  #k=2\n") << "A"
                                                         << "k" << missing();
    QTest::newRow("missing: a key above the first section belongs to none")
        << utf8("k=1\n[A]\n") << "A"
        << "k" << missing();
    QTest::newRow("missing: a line without = is no key") << utf8("[A]\nk\n") << "A"
                                                         << "k" << missing();
    QTest::newRow("missing: a key from the next section") << utf8("[A]\n[B]\nk=1\n") << "A"
                                                          << "k" << missing();
    // Case is folded for ASCII letters only, so an upper-case accented letter does not match its
    // lower-case form.
    QTest::newRow("missing: case of letters beyond ASCII matters")
        << utf8("[Caf\xc3\xa9]\nk=1\n") << QString::fromUtf8("CAF\xc3\x89") << "k" << missing();
    // The name is looked up by its text, and a Windows-1252 file can hold no section whose name
    // that table cannot spell.
    QTest::newRow("missing: a name Windows-1252 cannot spell")
        << utf8("[A]\nk=\xe9\n") << QString::fromUtf8("\xd0\x96") << "k" << missing();
    // The lone CR ends the value at "1"; "2=3" becomes a line of its own, with key "2".
    QTest::newRow("robustness: a lone CR ends the line") << utf8("[A]\nk=1\r2=3\n") << "A"
                                                         << "k"
                                                         << "1";
    QTest::newRow("robustness: NUL inside a value is kept")
        << QByteArray("[A]\nk=a\0b\n", 10) << "A"
        << "k" << QString::fromUtf8("a\0b", 3);
    // A section line lacking its closing bracket still opens section A.
    QTest::newRow("robustness: a section line without its bracket") << utf8("[A\nk=1") << "A"
                                                                    << "k"
                                                                    << "1";
    // Forty key lines, key0 to key29 and then key0 to key9 again; KEY25 is looked up in other case
    // and must give 25.
    QByteArray many = "[A]\n";
    for (int i = 0; i < 40; ++i)
        many += "key" + QByteArray::number(i % 30) + "=" + QByteArray::number(i) + "\n";
    QTest::newRow("nominal: the first key wins in a section of many keys") << many << "a"
                                                                           << "KEY25"
                                                                           << "25";
    // A key of blanks trims to nothing, and an empty key is never found, even when looked up as
    // "".
    QTest::newRow("robustness: key of blanks is no key") << utf8("[A]\n  =1\n") << "A"
                                                         << "" << missing();
}

void TestProfileDocument::reads() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const ProfileDocument document = ProfileDocument::fromBytes(bytes);
    const std::optional<QString> found = document.value(section, key);
    // A null expected text means the lookup must find nothing; an empty one means it must find "".
    QCOMPARE(found.has_value(), !expected.isNull());
    if (found)
        QCOMPARE(*found, expected);
    // Reading never alters the document: its bytes are exactly those it was built from.
    QCOMPARE(document.toBytes(), bytes);

    // Read with other keys of its section, a value is the same, and a key twice is found twice.
    const QStringView keys[] = {key, u"no such key", key};
    std::optional<QString> several[3];
    // values fills the results in the order of the keys, so an absent key in the middle and a
    // repeated key must not shift the others.
    document.values(section, keys, several);
    QCOMPARE(several[0], found);
    QCOMPARE(several[1], std::nullopt);
    QCOMPARE(several[2], found);
}

// Bytes of a file, one write, whether it is accepted and the bytes after it.
void TestProfileDocument::writes_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("after");

    // Lines the document adds end in CR LF, whatever breaks the file used.
    QTest::newRow("nominal: a new file") << utf8("") << "A"
                                         << "k"
                                         << "v" << true << utf8("[A]\r\nk=v\r\n");
    // Only the replaced line changes, and it takes CR LF while the LF lines, comment, blank and
    // odd line stay as they were.
    QTest::newRow("nominal: replace in place, every other byte kept")
        << utf8("; inventory\n[A]\nk=1\nj=2\n\n[B]\nodd line\n") << "A"
        << "k"
        << "9" << true << utf8("; inventory\n[A]\nk=9\r\nj=2\n\n[B]\nodd line\n");
    // The key's spelling and the blanks before = are kept, but the old value with its blanks is
    // replaced whole: "  K = 1  " becomes "  K =9".
    QTest::newRow("nominal: replace keeps the key as spelt and spaced in the file")
        << utf8("[a]\n  K = 1  \n") << "A"
        << "k"
        << "9" << true << utf8("[a]\n  K =9\r\n");
    // Writing the value a key already has leaves even its LF break untouched.
    QTest::newRow("nominal: the same value leaves the line untouched")
        << utf8("[A]\nk=1\n") << "A"
        << "k"
        << "1" << true << utf8("[A]\nk=1\n");
    // A new key follows the section's last key line, ahead of the comment and blank line that
    // trail it.
    QTest::newRow("nominal: a missing key goes after the last key line of its section")
        << utf8("[A]\nk=1\n; note\n\n[B]\nx=1\n") << "A"
        << "j"
        << "2" << true << utf8("[A]\nk=1\nj=2\r\n; note\n\n[B]\nx=1\n");
    QTest::newRow("nominal: a missing key in a section without keys goes under its name")
        << utf8("[A]\n\n[B]\n") << "A"
        << "k"
        << "1" << true << utf8("[A]\nk=1\r\n\n[B]\n");
    QTest::newRow("nominal: writes go to the first section of a name")
        << utf8("[A]\nx=1\n[a]\ny=2\n") << "A"
        << "k"
        << "1" << true << utf8("[A]\nx=1\nk=1\r\n[a]\ny=2\n");
    QTest::newRow("nominal: writes go to the first key of a name")
        << utf8("[A]\nk=1\nk=2\n") << "A"
        << "K"
        << "3" << true << utf8("[A]\nk=3\r\nk=2\n");
    // A missing section is appended at the end, after any trailing blank line.
    QTest::newRow("nominal: a missing section goes at the end")
        << utf8("[A]\nk=1\n\n") << "B"
        << "j"
        << "2" << true << utf8("[A]\nk=1\n\n[B]\r\nj=2\r\n");
    // The last line gains a CR LF before new text is added, so it is not joined to the new
    // section.
    QTest::newRow("nominal: a last line without a break gets one before a new section")
        << utf8("[A]\nk=1") << "B"
        << "j"
        << "2" << true << utf8("[A]\nk=1\r\n[B]\r\nj=2\r\n");
    QTest::newRow("nominal: a last key without a break gets one before a new key")
        << utf8("[A]\nk=1") << "A"
        << "j"
        << "2" << true << utf8("[A]\nk=1\r\nj=2\r\n");
    // k=1 lies above every section, so writing A's k creates section A rather than changing that
    // line.
    QTest::newRow("nominal: a key above the first section is not the section's")
        << utf8("k=1\n") << "A"
        << "k"
        << "2" << true << utf8("k=1\n[A]\r\nk=2\r\n");
    // The file's CR breaks stay; only the added line takes CR LF.
    QTest::newRow("nominal: a CR-broken file keeps its breaks")
        << utf8("[A]\rk=1\r") << "A"
        << "j"
        << "2" << true << utf8("[A]\rk=1\rj=2\r\n");
    QTest::newRow("nominal: value with = ; [ ] # and quotes")
        << utf8("") << "A"
        << "k"
        << "a=b;[c]#\"d\"'e'" << true << utf8("[A]\r\nk=a=b;[c]#\"d\"'e'\r\n");
    QTest::newRow("nominal: blanks in a value kept")
        << utf8("") << "A"
        << "k"
        << " v  w " << true << utf8("[A]\r\nk= v  w \r\n");
    QTest::newRow("nominal: an empty value") << utf8("[A]\nk=1\n") << "A"
                                             << "k"
                                             << "" << true << utf8("[A]\nk=\r\n");
    QTest::newRow("nominal: text written in UTF-8")
        << utf8("") << QString::fromUtf8("Caf\xc3\xa9") << "k"
        << QString::fromUtf8("\xe2\x82\xac 1") << true
        << utf8("[Caf\xc3\xa9]\r\nk=\xe2\x82\xac 1\r\n");
    // Windows-1252 is kept as long as the written text is ASCII.
    QTest::newRow("nominal: a Windows-1252 file stays so for ASCII writes")
        << utf8("[A]\nk=Caf\xe9\n") << "A"
        << "j"
        << "x" << true << utf8("[A]\nk=Caf\xe9\nj=x\r\n");
    // A write that Windows-1252 cannot hold turns the whole file to UTF-8, re-encoding the
    // existing value too.
    QTest::newRow("nominal: a Windows-1252 file becomes UTF-8 when a write needs it")
        << utf8("[A]\nk=Caf\xe9\n") << "A"
        << "j" << QString::fromUtf8("\xe2\x82\xac") << true
        << utf8("[A]\nk=Caf\xc3\xa9\nj=\xe2\x82\xac\r\n");
    QTest::newRow("nominal: a Windows-1252 file becomes UTF-8 for a section beyond ASCII")
        << utf8("[A]\nk=Caf\xe9\n") << QString::fromUtf8("Caf\xc3\xa9") << "j"
        << "x" << true << utf8("[A]\nk=Caf\xc3\xa9\n[Caf\xc3\xa9]\r\nj=x\r\n");
    QTest::newRow("nominal: a long value beyond ASCII")
        << utf8("[A]\r\nk=1\r\n") << "A"
        << "k" << QString::fromUtf8("the caf\xc3\xa9 on the corner, open late") << true
        << utf8("[A]\r\nk=the caf\xc3\xa9 on the corner, open late\r\n");
    // The byte order mark survives a write, and a file holding nothing else gets the new section
    // after it.
    QTest::newRow("nominal: a byte order mark is kept")
        << utf8("\xEF\xBB\xBF[A]\nk=1\n") << "A"
        << "k"
        << "2" << true << utf8("\xEF\xBB\xBF[A]\nk=2\r\n");
    QTest::newRow("nominal: a byte order mark alone")
        << utf8("\xEF\xBB\xBF") << "A"
        << "k"
        << "2" << true << utf8("\xEF\xBB\xBF[A]\r\nk=2\r\n");

    // Each refused write must return false and leave these bytes exactly as they were.
    const QByteArray file = utf8("[A]\r\nk=1\r\n");
    auto refused = [&](const char* name, const QString& section, const QString& key,
                       const QString& value) {
        QTest::newRow(name) << file << section << key << value << false << file;
    };
    // Line breaks and NUL would split or cut the line, so they are refused in any of the three
    // names or values.
    refused("robustness: LF in a value", "A", "k", "a\nb");
    refused("robustness: CR in a value", "A", "k", "a\rb");
    refused("robustness: NUL in a value", "A", "k", QString::fromUtf8("a\0b", 3));
    refused("robustness: line break in a key", "A", "k\nx", "1");
    refused("robustness: line break in a section", "A\n[B", "k", "1");
    refused("robustness: NUL in a section", QString::fromUtf8("A\0", 2), "k", "1");
    // = in a key or ] in a section name would read back as a different key or section.
    refused("robustness: = in a key", "A", "k=x", "1");
    refused("robustness: ] in a section", "A]x", "k", "1");
    // A key that is empty, or that begins with [, ; or #, would read back as no key, a section or
    // a comment.
    refused("robustness: empty key", "A", "", "1");
    refused("robustness: key that opens a section", "A", "[k", "1");
    refused("robustness: key that starts a comment (;)", "A", ";k", "1");
    refused("robustness: key that starts a comment (#)", "A", "#k", "1");
    // Blanks around a name would be trimmed on reading, so it would not read back as written.
    refused("robustness: blanks around a key", "A", " k", "1");
    refused("robustness: blanks around a section", "A ", "k", "1");
    // A lone surrogate has no UTF-8 or Windows-1252 form.
    refused("robustness: a broken surrogate pair", "A", "k", QString(QChar(0xD800)));
    // Long texts are checked many characters at a time: the same faults well inside them.
    refused("robustness: LF inside a long value", "A", "k", "a long value with a\nbreak in it");
    refused("robustness: NUL inside a long value", "A", "k",
            QStringLiteral("twelve chars") + QChar(0) + QStringLiteral(" and more after it"));
    refused("robustness: = inside a long key", "A", "a long key=name, and more", "1");
    refused("robustness: ] inside a long section", "A long section]name", "k", "1");
    refused("robustness: CR inside a long section", "A long section\rname", "k", "1");
    refused("robustness: a broken pair inside a long value", "A", "k",
            QStringLiteral("a value") + QChar(0xDC00) + QStringLiteral(" with its pair broken"));
    // Text beyond ASCII must not keep a later line break inside it from being caught.
    refused("robustness: a long value beyond ASCII with a break", "A", "k",
            QString::fromUtf8("the caf\xc3\xa9 on the\ncorner"));
}

void TestProfileDocument::writes() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, after);

    ProfileDocument document = ProfileDocument::fromBytes(before);
    // setValue reports whether it accepted, and the bytes are compared in full whether it did or
    // not.
    QCOMPARE(document.setValue(section, key, value), accepted);
    QCOMPARE(document.toBytes(), after);
    if (!accepted)
        return;
    // What was written reads back, from the document and from its bytes.
    QCOMPARE(document.value(section, key), std::optional<QString>(value));
    QCOMPARE(ProfileDocument::fromBytes(after).value(section, key), std::optional<QString>(value));
}

void TestProfileDocument::unchangedDocumentIsTheSameBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("odd lines, comments, blanks") << utf8("junk\r\n\r\n;c\n[A]x\n=\n[\n]\n  \t\n");
    QTest::newRow("breaks of every kind") << utf8("\r\r\n\n\r\n\r");
    QTest::newRow("invalid UTF-8") << utf8("\xff\xfe[A]\n\xc3(\n");
    QTest::newRow("NUL bytes") << QByteArray("\0\0[A]\0\nk=\0", 11);
}

// Any bytes, even junk lines, invalid UTF-8 and NULs, round-trip unchanged when nothing is
// written.
void TestProfileDocument::unchangedDocumentIsTheSameBytes() {
    QFETCH(QByteArray, bytes);
    QCOMPARE(ProfileDocument::fromBytes(bytes).toBytes(), bytes);
}

// Thousands of writes of mixed-case names into a file that grows, checked against a plain map:
// the indexes must keep up with every insertion and rehash.
void TestProfileDocument::manyWritesAgreeWithASimpleModel() {
    // A fixed seed makes every run draw the same names and values.
    QRandomGenerator random(4);
    // Picks a number below count after the stem and upper-cases each character at random, so the
    // same name arrives in different cases.
    auto name = [&](const char* stem, int count) {
        QString text = QString::fromLatin1(stem) + QString::number(random.bounded(count));
        for (QChar& c : text)
            if (random.bounded(2))
                c = c.toUpper();
        return text;
    };
    ProfileDocument document = ProfileDocument::fromBytes("; kept\n[s1]\nk1=start\n");
    // The model keys on lower-case names, matching the document's ASCII-only folding, since every
    // name here is ASCII.
    std::map<std::pair<QString, QString>, QString> model{{{"s1", "k1"}, "start"}};
    for (int i = 0; i < 5000; ++i) {
        const QString section = name("s", 60);
        const QString key = name("k", 25);
        const QString value = QString::number(random.generate());
        QVERIFY(document.setValue(section, key, value));
        model[{section.toLower(), key.toLower()}] = value;
    }
    // Parsing the written bytes anew checks the file, not only the document's in-memory indexes.
    const ProfileDocument reread = ProfileDocument::fromBytes(document.toBytes());
    for (const auto& [names, value] : model) {
        // Lookups use yet another case of the names than any write did.
        QCOMPARE(document.value(names.first.toUpper(), names.second),
                 std::optional<QString>(value));
        QCOMPARE(reread.value(names.first, names.second.toUpper()), std::optional<QString>(value));
    }
    // Writes must never disturb the leading comment or the first section line.
    QVERIFY(document.toBytes().startsWith("; kept\n[s1]\n"));
    // Only ASCII was written, so the file parses as UTF-8.
    QCOMPARE(reread.encoding(), Encoding::Utf8);
}

// A file of thousands of sections, many names more than once in any case of letters: the first
// section of each name is the one found, read in the order of the file, in any other order, and
// once more after sections have been added by writes.
void TestProfileDocument::firstSectionOfEachNameAmongMany() {
    // Drawing 20000 sections from 12000 names makes many names repeat in different cases.
    QRandomGenerator random(16);
    QByteArray bytes;
    std::map<QString, QString> first; // by name in lower case
    QStringList order;
    for (int i = 0; i < 20000; ++i) {
        QString name = QStringLiteral("item%1").arg(random.bounded(12000));
        for (QChar& c : name)
            if (random.bounded(2))
                c = c.toUpper();
        bytes += "[" + name.toLatin1() + "]\r\nk=" + QByteArray::number(i) + "\r\n";
        // emplace succeeds only for the first section of a name, so first holds that section's
        // value, and order lists names in the file order of their first section.
        if (first.emplace(name.toLower(), QString::number(i)).second)
            order << name;
    }
    ProfileDocument document = ProfileDocument::fromBytes(bytes);
    // Every lookup is made in upper case with key "K", so the case folding is always in play.
    auto check = [&](const QStringList& names) {
        for (const QString& name : names)
            QCOMPARE(document.value(name.toUpper(), u"K"), first.at(name.toLower()));
    };
    check(order);
    QStringList shuffled = order;
    // QRandomGenerator serves as the shuffle's random source, so the order is the same on every
    // run.
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    check(shuffled);
    // Writes to new names add sections at the end; a name drawn again replaces that section's
    // value, and first tracks the latest.
    for (int i = 0; i < 3000; ++i) {
        const QString name = QStringLiteral("new%1").arg(random.bounded(2000));
        QVERIFY(document.setValue(name, u"k", QString::number(i)));
        first[name.toLower()] = QString::number(i);
        order << name;
    }
    check(order);
    // bounded(12000) gives at most 11999, so no section has this name.
    QCOMPARE(document.value(u"item12000", u"k"), std::nullopt);
}

// Values read may share their memory (equal short ones do): each must stay whole after the
// document is gone, change without touching the others, and be freed once, from any thread (the
// sanitizer build checks the memory).
void TestProfileDocument::valuesOutliveTheDocumentAndChangeAlone() {
    // Each encoding keeps its own way of holding values, so both are checked.
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Windows1252}) {
        QByteArray bytes = "[s]\r\n";
        QStringList expected;
        for (int i = 0; i < 3000; ++i) {
            QString value = QStringLiteral("value number %1").arg(i);
            // Every 500th value from the eighth is lengthened past what a shared string holds, and
            // others gain an accented letter at the end or the start.
            if (i % 500 == 7)
                value += QString(1500, u'x'); // longer than a shared string
            if (i % 700 == 3)
                value += QStringLiteral("Caf\u00e9");
            if (i % 700 == 4)
                value.prepend(QStringLiteral("Caf\u00e9 "));
            expected << value;
            // For the Windows-1252 case the values go in as Latin-1, which spells the accented
            // letter with the same byte.
            bytes += "k" + QByteArray::number(i) + "=" +
                     (encoding == Encoding::Utf8 ? value.toUtf8() : value.toLatin1()) + "\r\n";
        }
        // One byte that is not valid UTF-8 is enough to switch the whole file to Windows-1252.
        if (encoding == Encoding::Windows1252)
            bytes += "k=\x80\r\n"; // not UTF-8: the file reads as Windows-1252
        QStringList values;
        {
            const ProfileDocument document = ProfileDocument::fromBytes(bytes);
            QCOMPARE(document.encoding(), encoding);
            for (int i = 0; i < expected.size(); ++i)
                values << document.value(u"s", QStringLiteral("k%1").arg(i)).value();
        }
        QCOMPARE(values, expected);

        // Appending, prepending and changing one character in three neighbouring values must leave
        // values 0 and 4 as they were.
        values[1] += QStringLiteral(" changed");
        values[2].prepend(u'>');
        values[3][0] = u'V';
        QCOMPARE(values[0], expected[0]);
        QCOMPARE(values[1], expected[1] + QStringLiteral(" changed"));
        QCOMPARE(values[2], u'>' + expected[2]);
        QCOMPARE(values[4], expected[4]);

        // Half are freed on another thread while this one frees the rest; the last string left
        // of a block may grow over the space the others had.
        QStringList half = values.mid(0, 1500);
        values = values.mid(1500);
        std::thread other([strings = std::move(half)]() mutable { strings.clear(); });
        QString last = values.takeLast();
        values.clear();
        other.join();
        // Growing the last string after all others are freed must keep its text and give exactly
        // 20000 more characters.
        last += QString(20000, u'y');
        QVERIFY(last.startsWith(expected.last()));
        QCOMPARE(last.size(), expected.last().size() + 20000);
    }
}

// No application object is created; the tests need none.
QTEST_APPLESS_MAIN(TestProfileDocument)
#include "tst_profiledocument.moc"
