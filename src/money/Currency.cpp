// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Currency.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <unicode/ucurr.h>

namespace tillwick {

namespace {

// Multiplies by ten `exponent` times, so 0 gives 1. Callers pass only 0 to 4: table decimals are
// checked to that range, and icuCashStep refuses other cash digits.
constexpr std::int64_t powerOfTen(int exponent) {
    std::int64_t value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// Raw units (ten-thousandths) of one unit of the last of `decimals` decimals.
std::int64_t unitRaw(int decimals) {
    // Exact only while `decimals` is at most 4. With ten-thousandths, 2 decimals give 100 raw
    // (0.01) and 0 decimals give the whole Scale (1).
    return Money::Scale / powerOfTen(decimals);
}

// ICU wants the code as a terminated UTF-16 string.
std::optional<std::array<UChar, 4>> isoCode(QStringView code) {
    // Anything other than exactly three ASCII capitals is refused. The same check validates codes
    // read from the table and guards every ICU call.
    if (code.size() != 3)
        return std::nullopt;
    // Value-initialising zero-fills the array, so the fourth element is the terminator ICU needs.
    std::array<UChar, 4> iso{};
    for (qsizetype i = 0; i < 3; ++i) {
        if (code[i] < u'A' || code[i] > u'Z')
            return std::nullopt;
        iso[std::size_t(i)] = code[i].unicode();
    }
    return iso;
}

// The text a count writes for a piece: whole values without decimals ("20"), others with the
// currency's decimals ("0.50").
QString pieceText(Money value, int decimals) {
    // Callers pass only positive amounts, so the remainder is never negative. Example, decimals 2:
    // 0.50 is raw 5000, whole 0, fraction 5000 / 100 = 50, giving "0.50". 0.05 gives fraction 5,
    // padded to "05". 20 has fraction 0 and gives "20".
    const std::int64_t whole = value.raw() / Money::Scale;
    const std::int64_t fraction = value.raw() % Money::Scale;
    if (fraction == 0)
        return QString::number(whole);
    // The division is exact because amount() already refused values with more decimals than the
    // currency has.
    return QStringLiteral("%1.%2").arg(whole).arg(fraction / unitRaw(decimals), decimals, 10,
                                                  QLatin1Char('0'));
}

// Reading the table: each step either gives a value or leaves the reason in `error`, and the
// reader stops at the first reason.
class TableReader {
public:
    // Stays empty while every step succeeds. CurrencyTable::read checks it after each currency, so
    // the first failure ends the whole read.
    QString error;

    // Returns false so that bool steps can end with `return fail(...)`.
    bool fail(const QString& where, const QString& what) {
        error = where + QStringLiteral(": ") + what;
        return false;
    }

    // Checks only that no key is outside `keys`; a missing key is not an error here. The first
    // unknown key found is the one reported.
    bool onlyKeys(const QJsonObject& object, std::initializer_list<QLatin1StringView> keys,
                  const QString& where) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (std::find(keys.begin(), keys.end(), it.key()) == keys.end())
                return fail(where, QStringLiteral("unknown key \"%1\"").arg(it.key()));
        }
        return true;
    }

    // An amount written as a text of digits with at most one point ("0.05", "20"), with at most
    // `decimals` decimals that are not zero, positive and within Money's range.
    std::optional<Money> amount(const QJsonValue& value, int decimals, const QString& where) {
        // A JSON number would arrive as a double, so only a text keeps the written decimals exact.
        if (!value.isString()) {
            fail(where, QStringLiteral("an amount must be a text such as \"0.05\""));
            return std::nullopt;
        }
        const QString text = value.toString();
        // Splits at the first point. A second point lands in `fraction` and fails the digit check,
        // as do signs and blanks. ".5" fails on the empty whole part and "5." on the empty
        // fraction.
        const qsizetype point = text.indexOf(u'.');
        const QStringView whole = QStringView(text).left(point < 0 ? text.size() : point);
        QStringView fraction = point < 0 ? QStringView() : QStringView(text).mid(point + 1);
        auto allDigits = [](QStringView digits) {
            return std::all_of(digits.begin(), digits.end(),
                               [](QChar c) { return c >= u'0' && c <= u'9'; });
        };
        if (whole.isEmpty() || !allDigits(whole) || (point >= 0 && fraction.isEmpty()) ||
            !allDigits(fraction)) {
            fail(where, QStringLiteral("\"%1\" is not an amount such as \"0.05\"").arg(text));
            return std::nullopt;
        }
        // Trailing zeros do not count as decimals. With 1 decimal, "0.50" passes as fraction "5";
        // with 0 decimals, "20.00" passes.
        while (fraction.endsWith(u'0'))
            fraction.chop(1);
        if (fraction.size() > decimals) {
            fail(where, QStringLiteral("\"%1\" has more decimals than the currency's %2")
                            .arg(text)
                            .arg(decimals));
            return std::nullopt;
        }
        // The text is already plain digits at this point, so a failed conversion is reported as
        // too large.
        const auto money = Money::fromText(text);
        if (!money) {
            fail(where, QStringLiteral("\"%1\" is too large for an amount").arg(text));
            return std::nullopt;
        }
        // "0" and "0.00" pass every check above and are refused only here.
        if (money->raw() <= 0) {
            fail(where, QStringLiteral("\"%1\" is not more than zero").arg(text));
            return std::nullopt;
        }
        return *money;
    }

    std::optional<Currency> currency(const QJsonValue& value, const QString& where);
    bool pieces(const QJsonValue& value, Currency& currency, const QString& where);
};

} // namespace

// The table's reader fills a Currency's members through this, Currency's friend.
class CurrencyBuilder {
public:
    // Each accessor returns a reference to a private member, so the reader writes fields directly.
    // Fields it never sets keep Currency's defaults (2 decimals, source Unit).
    static QString& code(Currency& c) { return c.code_; }
    static int& decimals(Currency& c) { return c.decimals_; }
    static std::vector<Denomination>& denominations(Currency& c) { return c.denominations_; }
    static Money& cashStep(Currency& c) { return c.cashStep_; }
    static CashStepSource& cashStepSource(Currency& c) { return c.cashStepSource_; }
    static std::optional<Money>& optionalCashStep(Currency& c) { return c.optionalCashStep_; }
    static QString& source(Currency& c) { return c.source_; }
};

namespace {

using B = CurrencyBuilder;

// The code is read first so that later messages can name it. Decimals come before pieces and steps
// because amount() and smallestUnit() need them.
std::optional<Currency> TableReader::currency(const QJsonValue& value, const QString& at) {
    if (!value.isObject()) {
        fail(at, QStringLiteral("not an object"));
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    const QJsonValue codeValue = object.value(QLatin1StringView("code"));
    const QString code = codeValue.toString();
    // toString() gives an empty text for a non-string value, which isoCode refuses as well.
    if (!codeValue.isString() || !isoCode(code)) {
        fail(at, QStringLiteral("the code must be three capital letters (ISO 4217), such as "
                                "\"EUR\""));
        return std::nullopt;
    }
    const QString where = QStringLiteral("%1 (%2)").arg(at, code);
    if (!onlyKeys(object,
                  {QLatin1StringView("code"), QLatin1StringView("decimals"),
                   QLatin1StringView("source"), QLatin1StringView("about"),
                   QLatin1StringView("cashStep"), QLatin1StringView("optionalCashStep"),
                   QLatin1StringView("pieces")},
                  where))
        return std::nullopt;

    Currency currency;
    B::code(currency) = code;
    const QJsonValue decimals = object.value(QLatin1StringView("decimals"));
    // A missing or non-number value becomes -1 and fails. JSON numbers are doubles, so 2.0 passes
    // as 2 while 2.5 fails the floor test.
    const double places = decimals.toDouble(-1);
    if (!decimals.isDouble() || places != std::floor(places) || places < 0 || places > 4) {
        fail(where, QStringLiteral("decimals must be a whole number from 0 to 4"));
        return std::nullopt;
    }
    B::decimals(currency) = int(places);
    const QJsonValue source = object.value(QLatin1StringView("source"));
    // A source of only blanks counts as missing. The stored text is the untrimmed original.
    if (!source.isString() || source.toString().trimmed().isEmpty()) {
        fail(where, QStringLiteral("the source (the issuer of its notes and coins) is missing"));
        return std::nullopt;
    }
    B::source(currency) = source.toString();
    // Pieces need `decimals`, which was set just above.
    if (!pieces(object.value(QLatin1StringView("pieces")), currency, where))
        return std::nullopt;

    // For example 0.01 at 2 decimals. The ICU step below must be a whole number of these.
    const Money unit = currency.smallestUnit();
    // A table step marks the source as Table, and the ICU lookup below is then skipped.
    if (const QJsonValue step = object.value(QLatin1StringView("cashStep")); !step.isUndefined()) {
        const auto money = amount(step, currency.decimals(), where + QStringLiteral(", cashStep"));
        if (!money)
            return std::nullopt;
        B::cashStep(currency) = *money;
        B::cashStepSource(currency) = CashStepSource::Table;
    }
    // Read independently of cashStep and checked only by amount(). Its value is not compared with
    // the main step.
    if (const QJsonValue step = object.value(QLatin1StringView("optionalCashStep"));
        !step.isUndefined()) {
        const auto money =
            amount(step, currency.decimals(), where + QStringLiteral(", optionalCashStep"));
        if (!money)
            return std::nullopt;
        B::optionalCashStep(currency) = *money;
    }
    // ICU's step is used only if it is a whole number of smallest units. At 2 decimals (unit raw
    // 100), 0.05 (raw 500) is kept with source Icu. A step finer than the currency's decimals, or
    // no answer from ICU, falls back to one unit with source Unit.
    if (currency.cashStepSource() != CashStepSource::Table) {
        const auto icu = icuCashStep(code);
        const bool usable = icu && icu->raw() % unit.raw() == 0;
        B::cashStep(currency) = usable ? *icu : unit;
        B::cashStepSource(currency) = usable ? CashStepSource::Icu : CashStepSource::Unit;
    }
    return currency;
}

// toArray() yields an empty array for a non-array value, so the isArray test gives the same
// message either way.
bool TableReader::pieces(const QJsonValue& value, Currency& currency, const QString& where) {
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.isEmpty())
        return fail(where, QStringLiteral("it needs a list of pieces, largest first"));
    auto& denominations = B::denominations(currency);
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString at = QStringLiteral("%1, piece %2").arg(where).arg(i + 1);
        if (!array[i].isObject())
            return fail(at, QStringLiteral("not an object"));
        const QJsonObject object = array[i].toObject();
        if (!onlyKeys(object,
                      {QLatin1StringView("value"), QLatin1StringView("kind"),
                       QLatin1StringView("rare"), QLatin1StringView("about")},
                      at))
            return false;
        const auto money =
            amount(object.value(QLatin1StringView("value")), currency.decimals(), at);
        if (!money)
            return false;
        Denomination piece;
        piece.value = *money;
        piece.text = pieceText(*money, currency.decimals());
        // A missing kind reads as an empty text and is refused below.
        const QString kind = object.value(QLatin1StringView("kind")).toString();
        if (kind == QLatin1StringView("note"))
            piece.kind = PieceKind::Note;
        else if (kind == QLatin1StringView("coin"))
            piece.kind = PieceKind::Coin;
        else
            return fail(at, QStringLiteral("the kind must be \"note\" or \"coin\""));
        const QJsonValue rare = object.value(QLatin1StringView("rare"));
        if (!rare.isUndefined() && !rare.isBool())
            return fail(at, QStringLiteral("rare must be true or false"));
        // An absent "rare" means false.
        piece.rare = rare.toBool(false);
        // Values must strictly decrease, except that a coin may follow a note of equal value. So 2
        // note then 2 coin passes, 2 coin then 2 note fails, and a third piece of that value fails
        // because the one before it is then a coin.
        if (!denominations.empty()) {
            const Denomination& before = denominations.back();
            const bool coinAfterNote = piece.value == before.value &&
                                       before.kind == PieceKind::Note &&
                                       piece.kind == PieceKind::Coin;
            if (piece.value >= before.value && !coinAfterNote)
                return fail(at, QStringLiteral("%1 is not smaller than the piece before it (%2)")
                                    .arg(piece.text, before.text));
        }
        denominations.push_back(piece);
    }
    return true;
}

} // namespace

// 0.01 at 2 decimals, 1 at 0 decimals.
Money Currency::smallestUnit() const {
    return Money::fromRaw(unitRaw(decimals_));
}

// Keeps the table's order, so the result is still largest first.
std::vector<Denomination> Currency::usualDenominations() const {
    std::vector<Denomination> usual;
    std::copy_if(denominations_.begin(), denominations_.end(), std::back_inserter(usual),
                 [](const Denomination& piece) { return !piece.rare; });
    return usual;
}

// Returns a copy. When the built-in table was refused its list is empty, so every code gives
// nothing.
std::optional<Currency> Currency::find(QStringView code) {
    const Currency* currency = CurrencyTable::builtIn().find(code);
    return currency ? std::optional<Currency>(*currency) : std::nullopt;
}

// The ISO form of the locale's currency symbol is a code such as "EUR". Falls back to USD, and
// gives nothing only if USD is missing too.
std::optional<Currency> Currency::forLocale(const QLocale& locale) {
    if (auto currency = find(locale.currencySymbol(QLocale::CurrencyIsoCode)))
        return currency;
    return find(u"USD");
}

std::optional<std::vector<PieceCount>>
Currency::fewestPieces(Money amount, const std::vector<Denomination>& heldPieces) {
    // Checked before anything else, so a negative amount gives nothing even when no pieces are
    // held.
    if (amount.raw() < 0)
        return std::nullopt;
    // The distinct positive values held, largest first; of two pieces of one value (a note and a
    // coin) the first held is counted.
    std::vector<Denomination> pieces;
    // Zero and negative values are dropped. The stable sort keeps held order among equal values,
    // so unique() keeps the first piece held of each value.
    std::copy_if(heldPieces.begin(), heldPieces.end(), std::back_inserter(pieces),
                 [](const Denomination& piece) { return piece.value.raw() > 0; });
    std::stable_sort(
        pieces.begin(), pieces.end(),
        [](const Denomination& a, const Denomination& b) { return a.value > b.value; });
    pieces.erase(std::unique(pieces.begin(), pieces.end(),
                             [](const Denomination& a, const Denomination& b) {
                                 return a.value == b.value;
                             }),
                 pieces.end());
    std::vector<PieceCount> counts;
    // Zero gives an empty list even when no pieces are held.
    if (amount.raw() == 0)
        return counts;
    // The limit of 255 kinds lets a piece's index fit in the byte-sized `last` table.
    if (pieces.empty() || pieces.size() > MaxPieceKinds)
        return std::nullopt;

    // Count in the largest unit every piece is a whole number of (0.05 for 0.50, 0.20 and 0.05).
    std::int64_t unit = 0;
    // gcd(0, x) is x, so the loop starts from the first value. For 0.50, 0.20 and 0.05 (raw 5000,
    // 2000, 500) the unit is 500 and the values become 10, 4 and 1. An amount of 0.03 (raw 300) is
    // then not a multiple of 500 and gives nothing.
    for (const Denomination& piece : pieces)
        unit = std::gcd(unit, piece.value.raw());
    if (amount.raw() % unit != 0)
        return std::nullopt;
    std::vector<std::int64_t> values;
    for (const Denomination& piece : pieces)
        values.push_back(piece.value.raw() / unit);
    std::int64_t target = amount.raw() / unit;

    // A large amount is not counted step by step to its end. In every fewest set, a piece v
    // appears fewer than w / gcd(v, w) times for each larger piece w held (that many v are worth
    // v / gcd(v, w) pieces w, which are fewer). So in every fewest set the pieces other than the
    // largest add up to at most bound = sum over v of v * (min over w of w / gcd(v, w) - 1); for
    // the pieces of any currency that is a few times its largest piece. The amount less as many
    // largest pieces as leave at least the bound is counted step by step, and those largest
    // pieces set aside plus a fewest set of what is left is a fewest set of the whole amount:
    // exact for any amount, with a table no larger than the bound plus the largest piece.
    const std::int64_t largest = values.front();
    // For values 10, 4, 1: the 4 has most = 10 / gcd(4, 10) = 5, share 4 × 4 = 16. The 1 has most
    // = min(10, 4) = 4, share 3. So the bound is 19. The running total is capped just past
    // MaxCountingSteps so it cannot overflow.
    std::int64_t bound = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        std::int64_t most = largest / std::gcd(values[i], largest);
        for (std::size_t j = 1; j < i; ++j)
            most = std::min(most, values[j] / std::gcd(values[i], values[j]));
        std::int64_t share = 0;
        // The GCC/Clang builtin reports overflow. An overflowing share becomes just over the step
        // limit, so the size check further on refuses the count.
        if (__builtin_mul_overflow(values[i], most - 1, &share))
            share = MaxCountingSteps + 1;
        bound = std::min(bound + std::min(share, MaxCountingSteps + 1), MaxCountingSteps + 1);
    }
    std::int64_t largestSetAside = 0;
    // With the bound at 19, 100.00 is 2000 units. 2000 − 19 = 1981, so 198 pieces of 10 are set
    // aside, leaving 20 units, which is still at least the bound. An amount of 0.65 (13 units)
    // sets nothing aside.
    if (target - bound >= largest) {
        largestSetAside = (target - bound) / largest;
        target -= largestSetAside * largest;
    }
    // Also taken whenever the bound reached its cap.
    if (target > MaxCountingSteps)
        return std::nullopt;

    // fewest[a]: the fewest pieces that make a units; last[a]: the piece added last to make it,
    // the largest that gives the fewest (so ties go to larger pieces, as a cashier counts).
    constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();
    const auto size = std::size_t(target) + 1;
    std::vector<std::uint32_t> fewest(size, None);
    std::vector<std::uint8_t> last(size, 0);
    fewest[0] = 0;
    // Each total a tries the pieces largest first, and a later piece replaces the choice only when
    // strictly fewer. For 13 units with 10, 4, 1: 10 + 3 × 1 and 4 + 4 + 4 + 1 both take 4 pieces,
    // and the 10 is kept, giving one 0.50 and three 0.05.
    for (std::size_t a = 1; a < size; ++a) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const auto value = std::size_t(values[i]);
            // Totals that cannot be made stay None and are skipped as bases.
            if (value > a || fewest[a - value] == None)
                continue;
            if (fewest[a - value] + 1 < fewest[a]) {
                fewest[a] = fewest[a - value] + 1;
                last[a] = std::uint8_t(i);
            }
        }
    }
    // The remaining units cannot be made. For example, pieces of 2 and 3 units cannot make 1,
    // although their unit divides it.
    if (fewest[size - 1] == None)
        return std::nullopt;

    // The walk back subtracts the last piece of each total until zero, adding to the largest
    // pieces already set aside.
    std::vector<std::int64_t> times(values.size(), 0);
    times[0] = largestSetAside;
    for (std::size_t a = size - 1; a > 0; a -= std::size_t(values[last[a]]))
        ++times[last[a]];
    // Entries follow the pieces' order, so they come largest first, with unused pieces left out.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (times[i] > 0)
            counts.push_back({pieces[i], times[i]});
    }
    return counts;
}

std::optional<Money> icuCashStep(QStringView code) {
    const auto iso = isoCode(code);
    if (!iso)
        return std::nullopt;
    // One status serves both calls; an ICU call does nothing when it receives a status that
    // already holds an error.
    UErrorCode status = U_ZERO_ERROR;
    const double increment =
        ucurr_getRoundingIncrementForUsage(iso->data(), UCURR_USAGE_CASH, &status);
    const std::int32_t digits =
        ucurr_getDefaultFractionDigitsForUsage(iso->data(), UCURR_USAGE_CASH, &status);
    // `!(increment >= 0)` also refuses NaN.
    if (U_FAILURE(status) || digits < 0 || digits > 4 || !(increment >= 0))
        return std::nullopt;
    if (increment == 0) // no increment: one unit of the cash decimals
        return Money::fromRaw(unitRaw(digits));
    // The increment is the CLDR's whole rounding over a power of ten (0.05 is 5 / 100): in
    // ten-thousandths it is a whole number, up to the double's error.
    const double raw = increment * double(Money::Scale);
    const double whole = std::round(raw);
    if (!(whole >= 1 && whole <= 1e15) || std::fabs(raw - whole) > 1e-6 * whole)
        return std::nullopt;
    return Money::fromRaw(std::int64_t(whole));
}

namespace {

QString icuName(QStringView code, const QLocale& locale, UCurrNameStyle style) {
    const auto iso = isoCode(code);
    if (!iso)
        return code.toString();
    // A Qt name such as "de_DE" is passed as the ICU locale id.
    const QByteArray localeId = locale.name().toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    const UChar* name =
        ucurr_getName(iso->data(), localeId.constData(), style, &isChoiceFormat, &length, &status);
    // An unknown code, a failed lookup or an empty name falls back to the code's own text.
    if (U_FAILURE(status) || !name || length <= 0)
        return code.toString();
    // UChar and QChar are both 16-bit. QString copies the `length` units from ICU's buffer.
    return QString(reinterpret_cast<const QChar*>(name), length);
}

} // namespace

QString currencyName(QStringView isoCode, const QLocale& locale) {
    return icuName(isoCode, locale, UCURR_LONG_NAME);
}

QString currencySymbol(QStringView isoCode, const QLocale& locale) {
    return icuName(isoCode, locale, UCURR_SYMBOL_NAME);
}

// Uses ICU's standard usage rather than cash, and unlike icuCashStep does not limit the digits to
// 4.
std::optional<int> icuDecimals(QStringView code) {
    const auto iso = isoCode(code);
    if (!iso)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t digits =
        ucurr_getDefaultFractionDigitsForUsage(iso->data(), UCURR_USAGE_STANDARD, &status);
    if (U_FAILURE(status) || digits < 0)
        return std::nullopt;
    return int(digits);
}

// A refused table has an error and no currencies; ok() tests only the error.
CurrencyTable CurrencyTable::read(const QByteArray& json) {
    CurrencyTable table;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        table.error_ = QStringLiteral("not JSON at byte %1: %2")
                           .arg(parseError.offset)
                           .arg(parseError.errorString());
        return table;
    }
    TableReader reader;
    // object() on a document whose root is an array gives an empty object, so the `currencies`
    // list is also empty. A wrong root, a missing key and an empty list all get the same message.
    const QJsonObject root = document.object();
    const QJsonArray list = root.value(QLatin1StringView("currencies")).toArray();
    if (!document.isObject() || list.isEmpty()) {
        table.error_ = QStringLiteral("it needs a list of currencies");
        return table;
    }
    if (!reader.onlyKeys(root, {QLatin1StringView("about"), QLatin1StringView("currencies")},
                         QStringLiteral("the table"))) {
        table.error_ = reader.error;
        return table;
    }
    QSet<QString> codes;
    // Codes seen so far are kept in a set to catch duplicates. The per-currency `where` names each
    // currency by its 1-based position.
    for (qsizetype i = 0; i < list.size(); ++i) {
        auto currency = reader.currency(list[i], QStringLiteral("currency %1").arg(i + 1));
        if (currency && codes.contains(currency->code()))
            reader.fail(QStringLiteral("currency %1").arg(i + 1),
                        QStringLiteral("%1 is in the table twice").arg(currency->code()));
        // An empty currency result always comes with an error, so the dereferences below run only
        // for a currency that was read.
        if (!reader.error.isEmpty()) {
            // Currencies already read are dropped, so a refused table never holds part of its
            // list.
            table.currencies_.clear();
            table.error_ = reader.error;
            return table;
        }
        codes.insert(currency->code());
        table.currencies_.push_back(std::move(*currency));
    }
    return table;
}

const CurrencyTable& CurrencyTable::builtIn() {
    // A function-local static is initialised once, even under concurrent first calls. A missing
    // resource yields a table with the error and no currencies.
    static const CurrencyTable table = [] {
        QFile file(QStringLiteral(":/tillwick/money/currencies.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            CurrencyTable missing;
            missing.error_ = QStringLiteral("the currency table is not in the program: %1")
                                 .arg(file.errorString());
            return missing;
        }
        return read(file.readAll());
    }();
    return table;
}

// A linear search with an exact code match. The pointer stays valid while the table lives, which
// for builtIn() is the rest of the program.
const Currency* CurrencyTable::find(QStringView code) const {
    const auto it = std::find_if(currencies_.begin(), currencies_.end(),
                                 [code](const Currency& c) { return c.code() == code; });
    return it == currencies_.end() ? nullptr : &*it;
}

} // namespace tillwick
