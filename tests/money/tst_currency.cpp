// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMoney.h"
#include "money/Currency.h"

#include <QTest>
#include <limits>
#include <numeric>

using namespace tillwick;
using tillwick::test::money;

// Registering CashStepSource with the meta-type system lets it be a column type in
// eachCurrencyLoads_data and be read back with QFETCH.
Q_DECLARE_METATYPE(tillwick::CashStepSource)

namespace {

// The pieces as a row writes them: notes, a bar, coins; a rare piece in brackets.
QString piecesText(const std::vector<Denomination>& pieces) {
    // Notes and coins are gathered apart, each kept in the order the list gives, so a row shows
    // the table's own order within each kind; a list with no notes gives text that starts with " |
    // ".
    QStringList notes;
    QStringList coins;
    for (const Denomination& piece : pieces) {
        // A rare piece of value 2 is written "(2)", which is how the bracketed entries in
        // eachCurrencyLoads_data are matched.
        const QString text = piece.rare ? QStringLiteral("(%1)").arg(piece.text) : piece.text;
        (piece.kind == PieceKind::Note ? notes : coins) << text;
    }
    return notes.join(u' ') + QStringLiteral(" | ") + coins.join(u' ');
}

// Counts as a row writes them: "3x0.20 1x0.05", largest first.
QString countsText(const std::vector<PieceCount>& counts) {
    // An empty list joins to the empty text, which the zero-amount row of fewestPieces_data
    // expects; the caller writes "-" when there is no answer at all.
    QStringList parts;
    for (const PieceCount& count : counts)
        parts << QStringLiteral("%1x%2").arg(count.count).arg(count.piece.text);
    return parts.join(u' ');
}

// A table of one currency around the given members, for the damaged-table rows.
QByteArray tableOf(const char* members) {
    // EUR comes first and is well formed, so in every damaged row the faulty currency is the
    // second in the list and its reason starts with "currency 2". The members text is spliced
    // between the braces of that second object.
    return QByteArray(R"({"currencies": [{"code": "EUR", "decimals": 2, "source": "ECB",
        "pieces": [{"value": "5", "kind": "note"}, {"value": "1", "kind": "coin"}]}, {)") +
           members + "}]}";
}

} // namespace

class TestCurrency : public QObject {
    Q_OBJECT

private slots:
    void eachCurrencyLoads_data();
    void eachCurrencyLoads();
    void builtInTableIsWellFormed();
    void damagedTableIsRefusedWithItsReason_data();
    void damagedTableIsRefusedWithItsReason();
    void fewestPieces_data();
    void fewestPieces();
    void fewestPiecesOfANoteAndACoinOfOneValue();
    void cashIsRoundedBeforeItIsCounted();
    void currencyOfALocale_data();
    void currencyOfALocale();
};

// Each row gives a code, its decimals, all of its pieces as piecesText writes them, the cash step
// as Money text, where that step comes from, and a second step, or empty text when there is none.
void TestCurrency::eachCurrencyLoads_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QString>("cashStep");
    QTest::addColumn<CashStepSource>("stepSource");
    QTest::addColumn<QString>("optionalStep");
    constexpr auto Icu = CashStepSource::Icu;
    constexpr auto Table = CashStepSource::Table;
    // clang-format off
    QTest::newRow("USD") << "USD" << 2 << "100 50 20 10 5 (2) 1 | (1) (0.50) 0.25 0.10 0.05 0.01"    << "0.01" << Icu   << "0.05";
    QTest::newRow("EUR") << "EUR" << 2 << "(500) 200 100 50 20 10 5 | 2 1 0.50 0.20 0.10 0.05 0.02 0.01" << "0.01" << Icu   << "0.05";
    QTest::newRow("GBP") << "GBP" << 2 << "50 20 10 5 | 2 1 0.50 0.20 0.10 0.05 0.02 0.01"            << "0.01" << Icu   << "";
    QTest::newRow("CAD") << "CAD" << 2 << "100 50 20 10 5 | 2 1 (0.50) 0.25 0.10 0.05"                << "0.05" << Icu   << "";
    QTest::newRow("AUD") << "AUD" << 2 << "100 50 20 10 5 | 2 1 0.50 0.20 0.10 0.05"                  << "0.05" << Table << "";
    // Steps are compared as shortest text, so NZD's step of a tenth is written "0.1" and SEK's
    // "1".
    QTest::newRow("NZD") << "NZD" << 2 << "100 50 20 10 5 | 2 1 0.50 0.20 0.10"                       << "0.1"  << Table << "";
    QTest::newRow("CHF") << "CHF" << 2 << "1000 200 100 50 20 10 | 5 2 1 0.50 0.20 0.10 0.05"         << "0.05" << Icu   << "";
    QTest::newRow("SEK") << "SEK" << 2 << "1000 500 200 100 50 20 | 10 5 2 1"                         << "1"    << Icu   << "";
    QTest::newRow("NOK") << "NOK" << 2 << "1000 500 200 100 50 | 20 10 5 1"                           << "1"    << Icu   << "";
    QTest::newRow("DKK") << "DKK" << 2 << "1000 500 200 100 50 | 20 10 5 2 1 0.50"                    << "0.5"  << Icu   << "";
    QTest::newRow("PLN") << "PLN" << 2 << "500 200 100 50 20 10 | 5 2 1 0.50 0.20 0.10 0.05 0.02 0.01" << "0.01" << Icu   << "";
    QTest::newRow("CZK") << "CZK" << 2 << "5000 2000 1000 500 200 100 | 50 20 10 5 2 1"               << "1"    << Icu   << "";
    // MXN has a 20 that is both a note and a coin; piecesText splits them by kind, and in the
    // table the note must come before the coin of the same value.
    QTest::newRow("MXN") << "MXN" << 2 << "1000 500 200 100 50 20 | 20 10 5 2 1 0.50 0.20 (0.10)"     << "0.01" << Icu   << "";
    // JPY has no decimals, so its pieces and its step are whole yen.
    QTest::newRow("JPY") << "JPY" << 0 << "10000 5000 (2000) 1000 | 500 100 50 10 5 1"                << "1"    << Icu   << "";
    // clang-format on
}

void TestCurrency::eachCurrencyLoads() {
    QFETCH(QString, code);
    QFETCH(int, decimals);
    QFETCH(QString, pieces);
    QFETCH(QString, cashStep);
    QFETCH(CashStepSource, stepSource);
    QFETCH(QString, optionalStep);
    // If the built-in table failed to load, its own error text is shown, so the failure says why
    // rather than only that the currency was not found.
    QVERIFY2(CurrencyTable::builtIn().ok(), qPrintable(CurrencyTable::builtIn().error()));
    const auto currency = Currency::find(code);
    QVERIFY(currency.has_value());
    QCOMPARE(currency->code(), code);
    QCOMPARE(currency->decimals(), decimals);
    QCOMPARE(piecesText(currency->denominations()), pieces);
    QCOMPARE(currency->cashStep().text(), cashStep);
    QCOMPARE(currency->cashStepSource(), stepSource);
    // An absent optional step is compared as empty text, matching the empty entries in the rows.
    QCOMPARE(currency->optionalCashStep() ? currency->optionalCashStep()->text() : QString(),
             optionalStep);
    QVERIFY(!currency->source().isEmpty());
}

void TestCurrency::builtInTableIsWellFormed() {
    const CurrencyTable& table = CurrencyTable::builtIn();
    QVERIFY2(table.ok(), qPrintable(table.error()));
    // 14 is the number of rows in eachCurrencyLoads_data, so a currency added to the table without
    // a row there fails here.
    QCOMPARE(table.currencies().size(), std::size_t(14));
    for (const Currency& currency : table.currencies()) {
        const QByteArray code = currency.code().toLatin1();
        // The decimals are those ICU writes the currency with.
        QCOMPARE(icuDecimals(currency.code()), std::optional<int>(currency.decimals()));
        // Each piece's text reads back as its value.
        for (const Denomination& piece : currency.denominations())
            QCOMPARE(*Money::fromText(piece.text), piece.value);
        // A cash total rounded by the step can be paid with the usual pieces. Mexico has no cash
        // rounding rule, and its smallest coin is 10 centavos.
        std::int64_t unit = 0;
        // unit starts at 0 because gcd(0, x) is x; after the loop it is the largest amount that
        // divides every usual piece. For CAD the smallest usual coins 0.25, 0.10 and 0.05 (raw
        // 2500, 1000, 500) give a unit of 500, which divides the 0.05 step of raw 500.
        for (const Denomination& piece : currency.usualDenominations())
            unit = std::gcd(unit, piece.value.raw());
        // MXN's usual pieces give a unit of raw 1000 (0.10), which its 0.01 step of raw 100 does
        // not divide, so the check is skipped for it alone.
        if (currency.code() != u"MXN")
            QVERIFY2(currency.cashStep().raw() % unit == 0, code.constData());
    }
    // The dollar's usual pieces are the register's ten.
    QCOMPARE(piecesText(Currency::find(u"USD")->usualDenominations()),
             QStringLiteral("100 50 20 10 5 1 | 0.25 0.10 0.05 0.01"));
    // Lookup matches the code exactly, so small letters find nothing; an unknown code also gives
    // no value rather than a default currency.
    QVERIFY(!Currency::find(u"usd").has_value());
    QVERIFY(!Currency::find(u"XXX").has_value());
}

void TestCurrency::damagedTableIsRefusedWithItsReason_data() {
    // Each row is a whole table as JSON bytes and the start of the reason it must be refused with.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("not JSON")                  << QByteArray(R"({"currencies": [)")                            << "not JSON at byte";
    QTest::newRow("no list of currencies")     << QByteArray(R"({"currency": []})")                           << "it needs a list of currencies";
    // Faults in the code itself name the currency by position only; every later fault adds the
    // code in brackets. The duplicate here is found against the EUR that tableOf places first.
    QTest::newRow("code twice")                << tableOf(R"("code": "EUR", "decimals": 2, "source": "x", "pieces": [{"value": "1", "kind": "coin"}])")
                                               << "currency 2: EUR is in the table twice";
    QTest::newRow("code in small letters")     << tableOf(R"("code": "usd", "decimals": 2, "source": "x", "pieces": [{"value": "1", "kind": "coin"}])")
                                               << "currency 2: the code must be three capital letters";
    // Decimals outside 0 to 4 are refused.
    QTest::newRow("five decimals")             << tableOf(R"("code": "USD", "decimals": 5, "source": "x", "pieces": [{"value": "1", "kind": "coin"}])")
                                               << "currency 2 (USD): decimals must be a whole number from 0 to 4";
    QTest::newRow("no source")                 << tableOf(R"("code": "USD", "decimals": 2, "pieces": [{"value": "1", "kind": "coin"}])")
                                               << "currency 2 (USD): the source";
    QTest::newRow("no pieces")                 << tableOf(R"("code": "USD", "decimals": 2, "source": "x", "pieces": [])")
                                               << "currency 2 (USD): it needs a list of pieces";
    QTest::newRow("misspelt key")              << tableOf(R"("code": "USD", "decimals": 2, "source": "x", "pieces": [{"value": "1", "kind": "coin", "rear": true}])")
                                               << "currency 2 (USD), piece 1: unknown key \"rear\"";
    // Amounts must be JSON strings; a JSON number such as 0.05 is refused even though its value
    // would fit.
    QTest::newRow("value as a number")         << tableOf(R"("code": "USD", "decimals": 2, "source": "x", "pieces": [{"value": 0.05, "kind": "coin"}])")
                                               << "currency 2 (USD), piece 1: an amount must be a text";
    // "0" reads as an amount but fails the rule of being more than zero, while "-1" is refused
    // earlier as no amount at all, so the two reasons differ.
    QTest::newRow("zero")                      << tableOf(R"("code": "USD", "decimals": 2, "source": "x", "pieces": [{"value": "0", "kind": "coin"}])")
                                               << "currency 2 (USD), piece 1: \"0\" is not more than zero";
    QTest::newRow("negative")                  << tableOf(R"("code": "USD", "decimals": 2, "source": "x", "pieces": [{"value": "-1", "kind": "coin"}])")
                                               << "currency 2 (USD), piece 1: \"-1\" is not an amount";
    // A piece may have no more decimals than its currency, so "0.5" under JPY's 0 decimals is
    // refused.
    QTest::newRow("more decimals than written") << tableOf(R"("code": "JPY", "decimals": 0, "source": "x", "pieces": [{"value": "0.5", "kind": "coin"}])")
                                               << "currency 2 (JPY), piece 1: \"0.5\" has more decimals than the currency's 0";
    // 1000000000000000 is above Money's largest amount, 922337203685477.5807, so it is too large.
    QTest::newRow("beyond Money")              << tableOf(R"("code": "USD", "decimals": 2, "source": "x", "pieces": [{"value": "1000000000000000", "kind": "note"}])")
                                               << "currency 2 (USD), piece 1: \"1000000000000000\" is too large";
    QTest::newRow("not a note or a coin")      << tableOf(R"("code": "USD", "decimals": 2, "source": "x", "pieces": [{"value": "1", "kind": "bill"}])")
                                               << "currency 2 (USD), piece 1: the kind must be";
    // Values must strictly fall through the list; pieces are counted from 1, so the second one is
    // "piece 2".
    QTest::newRow("rising")                    << tableOf(R"("code": "USD", "decimals": 2, "source": "x", "pieces": [{"value": "0.10", "kind": "coin"}, {"value": "0.25", "kind": "coin"}])")
                                               << "currency 2 (USD), piece 2: 0.25 is not smaller than the piece before it (0.10)";
    // Values are compared as amounts, so "1.00" equals "1" and is not smaller; the reason writes
    // the shortest text "1".
    QTest::newRow("two coins of one value")    << tableOf(R"("code": "USD", "decimals": 2, "source": "x", "pieces": [{"value": "1", "kind": "coin"}, {"value": "1.00", "kind": "coin"}])")
                                               << "currency 2 (USD), piece 2: 1 is not smaller";
    // A note after a coin of equal value is refused the same way; only the note-then-coin order,
    // as in MXN's 20, passes.
    QTest::newRow("a note after its coin")     << tableOf(R"("code": "USD", "decimals": 2, "source": "x", "pieces": [{"value": "1", "kind": "coin"}, {"value": "1", "kind": "note"}])")
                                               << "currency 2 (USD), piece 2: 1 is not smaller";
    // The optional cashStep member is read as an amount and must be more than zero.
    QTest::newRow("cash step of zero")         << tableOf(R"("code": "USD", "decimals": 2, "source": "x", "cashStep": "0.00", "pieces": [{"value": "1", "kind": "coin"}])")
                                               << "currency 2 (USD), cashStep: \"0.00\" is not more than zero";
    QTest::newRow("rare not true or false")    << tableOf(R"("code": "USD", "decimals": 2, "source": "x", "pieces": [{"value": "1", "kind": "coin", "rare": "yes"}])")
                                               << "currency 2 (USD), piece 1: rare must be true or false";
    // clang-format on
}

void TestCurrency::damagedTableIsRefusedWithItsReason() {
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    const CurrencyTable table = CurrencyTable::read(json);
    QVERIFY(!table.ok());
    QVERIFY2(table.error().startsWith(reason), qPrintable(table.error()));
    // A refused table keeps no currencies at all, not even those read before the fault.
    QVERIFY(table.currencies().empty());
}

void TestCurrency::fewestPieces_data() {
    QTest::addColumn<QString>("code");
    // Any text other than "usual" or "all" is a blank-separated list of values, each looked up
    // among all of the currency's pieces.
    QTest::addColumn<QString>("held"); // "usual", "all", or the values held
    QTest::addColumn<QString>("amount");
    // An empty text means the amount was made with no pieces, which is not the same as "-", where
    // no answer was returned.
    QTest::addColumn<QString>("counts"); // "-" for none
    // clang-format off
    QTest::newRow("nominal: USD")                        << "USD" << "usual"           << "186.91"  << "1x100 1x50 1x20 1x10 1x5 1x1 3x0.25 1x0.10 1x0.05 1x0.01";
    QTest::newRow("zero: no pieces")                     << "USD" << "usual"           << "0"       << "";
    // A negative amount gets no answer.
    QTest::newRow("negative: none")                      << "USD" << "usual"           << "-0.05"   << "-";
    // Taking the largest piece first, 0.60 takes one 0.50 and leaves 0.10, which no held piece
    // makes; the exact count finds three 0.20.
    QTest::newRow("largest first fails: 0.50 and 0.20")  << "EUR" << "0.50 0.20"       << "0.60"    << "3x0.20";
    // Largest first, 1.30 takes 1 and 0.25 and leaves 0.05, which cannot be made; 1 and three 0.10
    // can.
    QTest::newRow("largest first fails: 0.25 and 0.10")  << "USD" << "1 0.25 0.10"     << "1.30"    << "1x1 3x0.10";
    // Taking the 5000 first leaves 1000, which a 2000 cannot make; three 2000 make 6000.
    QTest::newRow("largest first fails: notes")          << "JPY" << "5000 2000"       << "6000"    << "3x2000";
    QTest::newRow("ties go to the larger piece")         << "USD" << "usual"           << "0.30"    << "1x0.25 1x0.05";
    // The held list stops at 0.05, so 0.03 cannot be made.
    QTest::newRow("coins switched off: cannot make")     << "EUR" << "50 20 10 5 2 1 0.50 0.20 0.10 0.05" << "0.03" << "-";
    QTest::newRow("coins switched off: makes")           << "EUR" << "50 20 10 5 2 1 0.50 0.20 0.10 0.05" << "7.85" << "1x5 1x2 1x0.50 1x0.20 1x0.10 1x0.05";
    // 0.0001 is not a multiple of any usual CHF piece.
    QTest::newRow("not a multiple of any piece")         << "CHF" << "usual"           << "0.0001"  << "-";
    QTest::newRow("JPY usual")                           << "JPY" << "usual"           << "9999"    << "1x5000 4x1000 1x500 4x100 1x50 4x10 1x5 4x1";
    // With the 2000 note held, the 4000 in 9999 is two 2000 notes rather than four 1000.
    QTest::newRow("JPY with the 2000 note")              << "JPY" << "all"             << "9999"    << "1x5000 2x2000 1x500 4x100 1x50 4x10 1x5 4x1";
    QTest::newRow("SEK whole kronor")                    << "SEK" << "usual"           << "1888"    << "1x1000 1x500 1x200 1x100 1x50 1x20 1x10 1x5 1x2 1x1";
    QTest::newRow("DKK half kroner")                     << "DKK" << "usual"           << "3.50"    << "1x2 1x1 1x0.50";
    // 1234567 hundreds make 123456700 and leave 89.87, which is 50, 20, 10, 5, four 1, three 0.25,
    // one 0.10 and two 0.01.
    QTest::newRow("large: largest first for the most")   << "USD" << "usual"           << "123456789.87" << "1234567x100 1x50 1x20 1x10 1x5 4x1 3x0.25 1x0.10 2x0.01";
    QTest::newRow("large: exact where largest first fails") << "EUR" << "0.50 0.20"    << "1000000.10"   << "1999999x0.50 3x0.20";
    // Twenty thousand million 5000 notes would leave 1000, which cannot be made, so one note fewer
    // leaves 6000 for three 2000.
    QTest::newRow("large: odd, largest first fails")      << "JPY" << "5000 2000"       << "100000000001000" << "19999999999x5000 3x2000";
    // Here twenty thousand million 5000 notes make 100000000000000 exactly, leaving 6000 for three
    // 2000.
    QTest::newRow("large: even, largest first fails")     << "JPY" << "5000 2000"       << "100000000006000" << "20000000000x5000 3x2000";
    // Both notes are multiples of 1000, so a remainder of 500 is never made.
    QTest::newRow("large: not a whole 1000")              << "JPY" << "5000 2000"       << "100000000000500" << "-";
    // .58 is the largest whole cent below the range's end at .5807; 9223372036854 hundreds leave
    // 77.58.
    QTest::newRow("largest amount a cent makes")         << "USD" << "usual"           << "922337203685477.58" << "9223372036854x100 1x50 1x20 1x5 2x1 2x0.25 1x0.05 3x0.01";
    // clang-format on
}

void TestCurrency::fewestPieces() {
    QFETCH(QString, code);
    QFETCH(QString, held);
    QFETCH(QString, amount);
    QFETCH(QString, counts);
    const auto currency = Currency::find(code);
    QVERIFY(currency.has_value());
    std::vector<Denomination> pieces;
    if (held == u"usual") {
        pieces = currency->usualDenominations();
    } else if (held == u"all") {
        pieces = currency->denominations();
    } else {
        // For each listed value the first piece of that value in the full list is held; for MXN's
        // 20 that is the note.
        for (const QString& value : held.split(u' ')) {
            const auto& all = currency->denominations();
            const auto it = std::find_if(all.begin(), all.end(), [&](const Denomination& piece) {
                return piece.value == *Money::fromText(value);
            });
            // A value that is no piece of the currency fails the row and names that value.
            QVERIFY2(it != all.end(), qPrintable(value));
            pieces.push_back(*it);
        }
    }
    // The result is optional: no value when the held pieces cannot make the amount.
    const auto result = Currency::fewestPieces(*Money::fromText(amount), pieces);
    QCOMPARE(result ? countsText(*result) : QStringLiteral("-"), counts);
}

void TestCurrency::fewestPiecesOfANoteAndACoinOfOneValue() {
    // Mexico's 20 pesos is a note and a coin: the first held is counted, in any order held.
    const auto mxn = Currency::find(u"MXN");
    QVERIFY(mxn.has_value());
    std::vector<Denomination> held = mxn->usualDenominations();
    // Reversing puts the 20 coin before the 20 note in the held list.
    std::reverse(held.begin(), held.end());
    // 60.70 is made as 50, 10, 0.50 and 0.20, four pieces, with the coin and note of equal value
    // held in the coin-first order.
    const auto result = Currency::fewestPieces(money("60.70"), held);
    QVERIFY(result.has_value());
    QCOMPARE(countsText(*result), QStringLiteral("1x50 1x10 1x0.50 1x0.20"));
    // In the usual order 40 is one entry counting two 20s, and that entry is the note, the first
    // of the two held.
    const auto forty = Currency::fewestPieces(money("40"), mxn->usualDenominations());
    QVERIFY(forty.has_value());
    QCOMPARE(forty->size(), std::size_t(1));
    QCOMPARE(forty->front().count, 2);
    QCOMPARE(forty->front().piece.kind, PieceKind::Note);
    // Pieces so unlike one another that no currency has them are refused, not counted slowly.
    const std::vector<Denomination> odd = {
        {money("9999.9999"), PieceKind::Note, QStringLiteral("9999.9999")},
        {money("0.0001"), PieceKind::Coin, QStringLiteral("0.0001")}};
    // 5000 is below the 9999.9999 note, so only the 0.0001 coin could make it, which would take
    // 50000000 coins; no count is given.
    QCOMPARE(Currency::fewestPieces(money("5000"), odd), std::nullopt);
    // 50 takes 500000 of the 0.0001 coin, and that count is given.
    QCOMPARE(countsText(*Currency::fewestPieces(money("50"), odd)),
             QStringLiteral("500000x0.0001"));
}

void TestCurrency::cashIsRoundedBeforeItIsCounted() {
    struct Row {
        const char16_t* code;
        const char* due;
        const char* rounded;
        const char* counts;
    };
    // clang-format off
    for (const Row& row : {Row{u"CAD", "12.42", "12.4",  "1x10 1x2 1x0.25 1x0.10 1x0.05"},
                           Row{u"CAD", "0.03",  "0.05",  "1x0.05"},
                           Row{u"CHF", "7.975", "8",     "1x5 1x2 1x1"},
                           Row{u"DKK", "3.24",  "3",     "1x2 1x1"},
                           Row{u"DKK", "3.25",  "3.5",   "1x2 1x1 1x0.50"},
                           Row{u"NZD", "0.15",  "0.2",   "1x0.20"},
                           Row{u"SEK", "19.50", "20",    "1x20"},
                           Row{u"NOK", "19.49", "19",    "1x10 1x5 4x1"}}) {
        // clang-format on
        const auto currency = Currency::find(row.code);
        QVERIFY(currency.has_value());
        // Rounding is half away from zero on the cash step. CAD 12.42 is 0.02 above 12.40, under
        // the half step of 0.025, so 12.4; CHF 7.975 is exactly halfway between 7.95 and 8 and
        // goes up to 8; DKK 3.25, halfway between 3 and 3.5, goes to 3.5.
        const auto rounded =
            money(row.due).roundedToStep(currency->cashStep(), StepRounding::HalfAwayFromZero);
        // roundedToStep gives no value when the result leaves Money's range or the step is not
        // more than zero, as tst_money checks.
        QVERIFY(rounded.has_value());
        QCOMPARE(rounded->text(), QString::fromLatin1(row.rounded));
        // The rounded amount is counted with the usual pieces; NOK's 19 takes four 1 because its
        // usual coins have no 2.
        const auto counts = Currency::fewestPieces(*rounded, currency->usualDenominations());
        QVERIFY(counts.has_value());
        QCOMPARE(countsText(*counts), QString::fromLatin1(row.counts));
    }
}

void TestCurrency::currencyOfALocale_data() {
    // Each row is a locale name and the code of the currency expected for it.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    // clang-format off
    QTest::newRow("Germany")                     << "de_DE" << "EUR";
    QTest::newRow("Switzerland, in French")      << "fr_CH" << "CHF";
    QTest::newRow("Japan")                       << "ja_JP" << "JPY";
    QTest::newRow("United States")               << "en_US" << "USD";
    // The C locale has no currency of its own and Hungary's is not in the table; both give USD
    // rather than no value.
    QTest::newRow("C: no currency, the dollar")  << "C"     << "USD";
    QTest::newRow("Hungary: not in the table")   << "hu_HU" << "USD";
    // clang-format on
}

void TestCurrency::currencyOfALocale() {
    QFETCH(QString, locale);
    QFETCH(QString, code);
    const auto currency = Currency::forLocale(QLocale(locale));
    QVERIFY(currency.has_value());
    QCOMPARE(currency->code(), code);
}

// QTEST_GUILESS_MAIN creates a QCoreApplication and runs the slots in declared order, each _data
// slot feeding the test of the same name.
QTEST_GUILESS_MAIN(TestCurrency)
#include "tst_currency.moc"
