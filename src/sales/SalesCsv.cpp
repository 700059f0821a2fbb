// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalesCsv.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <algorithm>
#include <array>

namespace tillwick::sales {

namespace {

// Pairs each kind of line with the word written in its kind column; `lineText` writes the word and
// `readLine` looks the word up to get the kind back.
struct KindName {
    RecordLine::Kind kind;
    QLatin1StringView name;
};
// `kindName` indexes this array by the kind's numeric value, so entry i must hold the kind whose
// value is i. Adding a kind means adding its entry at the matching position and raising the count
// of 14.
const std::array<KindName, 14> Kinds{{
    {RecordLine::Kind::Item, QLatin1StringView("item")},
    {RecordLine::Kind::Delete, QLatin1StringView("delete")},
    {RecordLine::Kind::Tender, QLatin1StringView("tender")},
    {RecordLine::Kind::Coupon, QLatin1StringView("coupon")},
    {RecordLine::Kind::Paid, QLatin1StringView("paid")},
    {RecordLine::Kind::Sale, QLatin1StringView("sale")},
    {RecordLine::Kind::Unfinished, QLatin1StringView("unfinished")},
    {RecordLine::Kind::Interrupted, QLatin1StringView("interrupted")},
    {RecordLine::Kind::Void, QLatin1StringView("void")},
    {RecordLine::Kind::Float, QLatin1StringView("float")},
    {RecordLine::Kind::PayIn, QLatin1StringView("payin")},
    {RecordLine::Kind::PayOut, QLatin1StringView("payout")},
    {RecordLine::Kind::Close, QLatin1StringView("close")},
    {RecordLine::Kind::Currency, QLatin1StringView("currency")},
}};

// Returns the word for a kind by position, with no search and no bounds check, so `kind` must be
// one of the 14 listed.
QLatin1StringView kindName(RecordLine::Kind kind) {
    return Kinds[std::size_t(kind)].name;
}

// The index of each field on a line, in the order the fields are written. The earlier form has one
// column fewer: its time sits in the Time position and it has no Note.
enum Column {
    SaleNumber,
    KindColumn,
    Name,
    Price,
    Tax,
    Total,
    Coupon,
    Tender,
    Paid,
    ChangeColumn,
    Time,
    Note
};

// The bytes a name or note never holds as they are: each could begin a formula in a cell, or is
// the escape itself, or a control character.
bool escapedByte(unsigned char byte) {
    // Every hyphen and plus is escaped wherever it stands in the text, not only at the start:
    // "A=B" is written "A%3DB" and a tab is written "%09".
    return byte < 0x20 || byte == 0x7f || byte == '%' || byte == '=' || byte == '+' ||
           byte == '-' || byte == '@';
}

// Writes a byte as '%' followed by two uppercase hex digits, high nibble first: byte 0x0A gives
// "%0A".
void appendEscaped(QByteArray& out, unsigned char byte) {
    static const char Hex[] = "0123456789ABCDEF";
    out += '%';
    out += Hex[byte >> 4];
    out += Hex[byte & 0xf];
}

// Quotes a field only when it has a comma or a quote in it, or a space at either end; quotes
// inside are doubled, so `say "hi"` is written `"say ""hi"""`. Control characters never reach this
// point from names and notes, because `escapedText` has already replaced them.
void appendField(QByteArray& out, const QByteArray& bytes) {
    const bool quote =
        bytes.contains(',') || bytes.contains('"') || bytes.startsWith(' ') || bytes.endsWith(' ');
    if (!quote) {
        out += bytes;
        return;
    }
    out += '"';
    for (char c : bytes) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// An absent amount gives an empty field, which `readOptionalAmount` reads back as absent.
QByteArray amountText(const std::optional<Money>& amount) {
    return amount ? amount->text().toLatin1() : QByteArray();
}

// The fields of one line as views of its bytes. A quoted field is its text between the quotes;
// one with a doubled quote in it is unquoted into `unquoted`.
struct Fields {
    // Views into the line's bytes, or into `unquoted` for a field that held doubled quotes, so
    // none of them outlive the line or this struct.
    std::array<QByteArrayView, ColumnCount> at;
    // Holds a field's own copy only when its doubled quotes had to be collapsed; it is indexed
    // like `at`.
    std::array<QByteArray, ColumnCount> unquoted;
    // May exceed ColumnCount, so that the caller can report how many columns a line had.
    qsizetype count = 0; // all of the line's fields, the first ColumnCount of them kept in `at`

    QByteArrayView operator[](int column) const { return at[std::size_t(column)]; }
};

// Splits one line into its fields; false for a line that breaks the quoting rules. A comma and
// a quote are single bytes in UTF-8 and never part of another character's bytes.
bool splitFields(QByteArrayView line, Fields& fields) {
    // An empty line gives one empty field, and a trailing comma gives a final empty field: "a,"
    // splits into "a" and "".
    const char* const data = line.data();
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (true) {
        QByteArrayView field;
        // A quote opens a quoted field only at the very start of a field; anywhere else in an
        // unquoted field it makes the line broken.
        if (i < n && data[i] == '"') {
            const qsizetype begin = ++i;
            bool doubled = false;
            while (true) {
                if (i >= n)
                    return false; // the closing quote is missing
                if (data[i] == '"') {
                    if (i + 1 < n && data[i + 1] == '"') {
                        doubled = true;
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            field = line.sliced(begin, i - begin);
            ++i; // the closing quote
            // Only a comma or the end of the line may follow the closing quote, so `"a"b` is
            // refused.
            if (i < n && data[i] != ',')
                return false;
            // The view then points into `fields.unquoted`, which lives as long as `fields` does;
            // fields past ColumnCount are only counted and are not unquoted.
            if (doubled && fields.count < ColumnCount) {
                // Inside the quotes, quotes come only in pairs: each pair is one quote.
                QByteArray& unquoted = fields.unquoted[std::size_t(fields.count)];
                unquoted = field.toByteArray();
                unquoted.replace("\"\"", "\"");
                field = unquoted;
            }
        } else {
            // Fields are short: a plain loop beats memchr.
            const qsizetype begin = i;
            // A comma inside a quoted field was skipped by the loop above, so a comma reached here
            // always ends a field.
            for (; i < n && data[i] != ','; ++i)
                if (data[i] == '"')
                    return false;
            field = line.sliced(begin, i - begin);
        }
        if (fields.count < ColumnCount)
            fields.at[std::size_t(fields.count)] = field;
        ++fields.count;
        // Returning here, after the field is counted, means a line that ends in a comma still gets
        // its final empty field.
        if (i >= n)
            return true;
        ++i; // the comma
    }
}

// Empty text is not an amount; any other text is accepted only when `Money::fromLatin1` yields a
// value, and `into` is left unchanged on failure.
bool readAmount(QByteArrayView text, Money& into) {
    if (text.isEmpty())
        return false;
    const auto amount = Money::fromLatin1(QLatin1StringView(text.data(), text.size()));
    if (!amount)
        return false;
    into = *amount;
    return true;
}

// An amount that may be empty: false only for text that is not an amount.
bool readOptionalAmount(QByteArrayView text, std::optional<Money>& into) {
    // Reset first, so a failure or an empty field leaves `into` empty, not holding a value from an
    // earlier read.
    into.reset();
    if (text.isEmpty())
        return true;
    Money amount;
    if (!readAmount(text, amount))
        return false;
    into = amount;
    return true;
}

// The day of a date's parts: the lines of a file share one date or two, each made once.
QDate dateOf(int year, int month, int day) {
    // The cache is per thread, so parsing on several threads at once shares no state; an invalid
    // date is cached and returned in the same way.
    thread_local int lastYear = 0, lastMonth = 0, lastDay = 0;
    thread_local QDate last;
    if (year != lastYear || month != lastMonth || day != lastDay) {
        last = QDate(year, month, day);
        lastYear = year;
        lastMonth = month;
        lastDay = day;
    }
    return last;
}

// A time as written, yyyy-MM-ddTHH:mm:ss+hh:mm; `code(i)` is the character at i, as a number,
// of a text `size` characters long.
template <typename Code> std::optional<RecordTime> readTimeParts(qsizetype size, Code code) {
    auto is = [&](qsizetype at, char c) { return code(at) == unsigned(c); };
    // The length is checked first and `||` stops at the first mismatch, so `code` is never called
    // outside 0..24.
    if (size != 25 || !is(4, '-') || !is(7, '-') || !is(10, 'T') || !is(13, ':') || !is(16, ':') ||
        (!is(19, '+') && !is(19, '-')) || !is(22, ':'))
        return std::nullopt;
    auto twoDigits = [&](qsizetype at) {
        // The subtraction is unsigned, so a character below '0' wraps to a large number and fails
        // the `> 9` test just as a letter does: 'a' gives 49.
        const unsigned a = code(at) - '0', b = code(at + 1) - '0';
        return a > 9 || b > 9 ? -1 : int(a * 10 + b);
    };
    const int century = twoDigits(0), year = twoDigits(2), month = twoDigits(5), day = twoDigits(8),
              hour = twoDigits(11), minute = twoDigits(14), second = twoDigits(17),
              offsetHours = twoDigits(20), offsetMinutes = twoDigits(23);
    for (int part : {century, year, month, day, hour, minute, second, offsetHours, offsetMinutes})
        if (part < 0)
            return std::nullopt;
    RecordTime parts;
    // QDate gives an invalid date for an impossible day such as the 31st of a 30-day month, which
    // the check below refuses.
    parts.date = dateOf(century * 100 + year, month, day);
    // As QTime takes them: no leap second.
    if (!parts.date.isValid() || hour > 23 || minute > 59 || second > 59 || offsetHours > 14 ||
        offsetMinutes > 59)
        return std::nullopt;
    parts.hour = hour;
    parts.minute = minute;
    parts.second = second;
    // The sign applies to hours and minutes together: "-05:30" gives -(5·3600 + 30·60) = -19800
    // seconds.
    parts.offset = (offsetHours * 3600 + offsetMinutes * 60) * (is(19, '-') ? -1 : 1);
    // No zone is further from UTC than 14 hours, and QTimeZone takes no offset beyond.
    if (parts.offset > 14 * 3600 || parts.offset < -14 * 3600)
        return std::nullopt;
    return parts;
}

std::optional<RecordTime> readTimeParts(QByteArrayView text) {
    // Bytes are widened through quint8, so a byte of 0x80 or above becomes a large code rather
    // than a negative one and fails the digit test.
    return readTimeParts(text.size(),
                         [text](qsizetype at) { return unsigned(quint8(text.data()[at])); });
}

// Accepts either case when reading, although `appendEscaped` only writes uppercase.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A name or note read back from its UTF-8 bytes; nothing for a broken %-escape or for escapes
// that make bytes that are not UTF-8. `written` is UTF-8.
std::optional<QString> unescapedBytes(QByteArrayView written) {
    // Without a '%' the bytes are taken as they are; any UTF-8 check is left to the caller, as
    // `readLine` does for the whole line.
    if (!written.contains('%'))
        return QString::fromUtf8(written);
    QByteArray bytes;
    bytes.reserve(written.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (written[i] != '%') {
            bytes += written[i];
            continue;
        }
        // A '%' needs two characters after it, so "%4" at the end of the text gives nothing.
        if (i + 2 >= written.size())
            return std::nullopt;
        const int high = hexDigit(written[i + 1]), low = hexDigit(written[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "%C3%A9" gives the two bytes C3 A9, which the UTF-8 check below accepts as é; "%C3" on
        // its own is refused there.
        bytes += char(high * 16 + low);
        i += 2;
    }
    if (!QByteArrayView(bytes).isValidUtf8())
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

} // namespace

QString timeText(const QDateTime& at) {
    // The sign and the hours:minutes are built by hand from the offset in seconds: -19800 gives
    // minutes 330, written "-05:30". This matches what `readTimeParts` reads back.
    const int offset = at.offsetFromUtc();
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    return at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QDateTime RecordTime::dateTime() const {
    if (!date.isValid())
        return {};
    // A day's lines share one offset or two: its zone is made once.
    thread_local int lastOffset = 0;
    // Starts at offset 0 to match `lastOffset`, so a first call with offset 0 uses this UTC-offset
    // zone as it is.
    thread_local QTimeZone zone(0);
    if (offset != lastOffset) {
        zone = QTimeZone(offset);
        lastOffset = offset;
    }
    return QDateTime(date, QTime(hour, minute, second), zone);
}

// Reads each UTF-16 unit as a code, so any non-ASCII character fails the separator or digit
// checks; gives a null QDateTime when the text is not a time.
QDateTime readTime(QStringView text) {
    const auto parts =
        readTimeParts(text.size(), [text](qsizetype at) { return unsigned(text[at].unicode()); });
    return parts ? parts->dateTime() : QDateTime();
}

QString escapedText(const QString& text) {
    // Works on the UTF-8 bytes so that the escapes match those `unescapedBytes` reads; all other
    // bytes, including those of other multibyte characters, pass through unchanged.
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // The C1 control characters, U+0080 to U+009F, are C2 80 to C2 9F.
        const bool c1 =
            byte == 0xc2 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) < 0xa0;
        // In UTF-8 from QString, C2 is always followed by 80..BF, so a second byte below A0 means
        // U+0080..U+009F; both bytes are escaped, so U+0085 becomes "%C2%85".
        if (c1) {
            appendEscaped(out, byte);
            appendEscaped(out, static_cast<unsigned char>(bytes[++i]));
        } else if (escapedByte(byte)) {
            appendEscaped(out, byte);
        } else {
            out += char(byte);
        }
    }
    // Each multibyte character is kept whole or escaped whole, so the output is still valid UTF-8.
    return QString::fromUtf8(out);
}

// Text without '%' is returned unchanged; otherwise it is decoded as UTF-8 bytes, with the same
// failures as `unescapedBytes`.
std::optional<QString> unescapedText(QStringView written) {
    if (!written.contains(u'%'))
        return written.toString();
    return unescapedBytes(written.toUtf8());
}

// Cash leaves the note empty; a split sale adds the card part's amount after "card ", which
// `readPaymentNote` reads back.
QString paymentNote(const EndedSale& sale) {
    switch (sale.method) {
    case PaymentMethod::Cash:
        return {};
    case PaymentMethod::Card:
        return QStringLiteral("card");
    case PaymentMethod::Split:
        return QStringLiteral("card ") + sale.card.text();
    }
    return {};
}

void readPaymentNote(QStringView note, EndedSale& sale) {
    // Starts from cash, so a note that is empty, unknown or carries a card amount out of range
    // leaves the sale as cash.
    sale.method = PaymentMethod::Cash;
    sale.card = Money();
    if (note == u"card") {
        sale.method = PaymentMethod::Card;
        sale.card = sale.tender;
    } else if (note.startsWith(u"card ")) {
        // The card part must be above zero and at most the tender. One equal to the tender makes
        // the sale Card; one of 3 on a tender of 5 makes it Split with card 3.
        const auto card = Money::fromText(note.sliced(5));
        if (card && *card > Money() && *card <= sale.tender) {
            sale.method = *card == sale.tender ? PaymentMethod::Card : PaymentMethod::Split;
            sale.card = *card;
        }
    }
}

// Writes every one of the 12 columns, leaving empty those that a line's kind does not fill;
// readLine refuses a line with any other column filled.
QByteArray lineText(const RecordLine& line) {
    std::array<QByteArray, ColumnCount> fields;
    fields[SaleNumber] = QByteArray::number(line.sale);
    fields[KindColumn] = QByteArray(kindName(line.kind).data(), kindName(line.kind).size());
    using Kind = RecordLine::Kind;
    if (line.kind == Kind::Item || line.kind == Kind::Delete) {
        fields[Name] = escapedText(line.name).toUtf8();
        fields[Price] = line.price.text().toLatin1();
    }
    // Items, deletes, tenders, sales, unfinished and interrupted lines carry tax and total; a line
    // whose tax or total is absent gets an empty field.
    if (line.kind != Kind::Coupon && line.kind != Kind::Paid && !line.ofTheDrawer()) {
        fields[Tax] = amountText(line.taxPercent);
        fields[Total] = amountText(line.total);
    }
    // The drawer's amount lines go in Total, which readLine requires to be zero or more.
    if (line.ofTheDrawer() && line.kind != Kind::Void && line.kind != Kind::Currency)
        fields[Total] = amountText(line.total);
    // The ISO code is written unescaped; readLine accepts only three uppercase ASCII letters here.
    if (line.kind == Kind::Currency)
        fields[Name] = line.name.toLatin1();
    // A sale's coupon is written only when it is not zero; readLine leaves an empty Coupon field
    // as a zero amount.
    if (line.kind == Kind::Sale && line.coupon != Money())
        fields[Coupon] = line.coupon.text().toLatin1();
    // A close puts the cash expected in Price and the cash counted in Total.
    if (line.kind == Kind::Close)
        fields[Price] = line.price.text().toLatin1();
    if (line.kind == Kind::Coupon)
        fields[Coupon] = line.coupon.text().toLatin1();
    if (line.kind == Kind::Sale || line.kind == Kind::Void)
        fields[Tender] = amountText(line.tender);
    if (line.kind == Kind::Sale || line.kind == Kind::Paid) {
        fields[Paid] = amountText(line.paid);
        fields[ChangeColumn] = amountText(line.change);
    }
    fields[Time] = timeText(line.time).toLatin1();
    fields[Note] = escapedText(line.note).toUtf8();

    // The line ends in CRLF, and its fields are joined by commas with no comma after the last one.
    QByteArray out;
    out.reserve(96);
    for (std::size_t c = 0; c < fields.size(); ++c) {
        if (c > 0)
            out += ',';
        appendField(out, fields[c]);
    }
    out += "\r\n";
    return out;
}

// Returns false with `why` set and `into` possibly half filled. Checks run in order: UTF-8,
// quoting, column count, time, kind, sale number, note, then the columns the kind needs. With
// `timeAsWritten`, the time parts go there and `into.time` stays null.
bool readLine(QByteArrayView bytes, RecordLine& into, QString& why, RecordTime* timeAsWritten) {
    auto bad = [&](const QString& reason) {
        why = reason;
        return false;
    };
    if (!bytes.isValidUtf8())
        return bad(QCoreApplication::translate("tillwick::sales::SalesCsv", "not UTF-8 text"));
    // A byte order mark at the start is not part of the text (QString::fromUtf8 skips it too).
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // `fields` holds views into `bytes`, so it must not outlive them.
    Fields fields;
    if (!splitFields(bytes, fields))
        return bad(QCoreApplication::translate("tillwick::sales::SalesCsv", "broken quotes"));
    into = RecordLine();
    // The earlier form is told apart only by its column count.
    const bool earlier = fields.count == OldColumnCount;
    if (!earlier && fields.count != ColumnCount)
        return bad(
            QCoreApplication::translate("tillwick::sales::SalesCsv", "%1 columns instead of %2")
                .arg(fields.count)
                .arg(ColumnCount));
    into.earlierForm = earlier;
    // The time is checked before the kind, so a line cut short is reported as such even when its
    // kind word is also broken.
    const auto time = readTimeParts(fields[Time]);
    if (!time) {
        // In an earlier-form line the Time position is its last field, so a bad time there means
        // the line lost its end.
        if (earlier)
            return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                   "no time of sale at the end (cut short?)"));
        // An 11-column line with a field too many has its time at the end.
        if (readTimeParts(fields[Note]))
            return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                   "12 columns instead of 11"));
        return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                               "no time in its time column (cut short?)"));
    }
    // `into` was reset above, so with `timeAsWritten` the QDateTime stays null and the zone is
    // never built.
    if (timeAsWritten)
        *timeAsWritten = *time;
    else
        into.time = time->dateTime();
    const QByteArrayView kind = fields[KindColumn];
    // The kind word must match exactly, in lowercase.
    const auto found = std::find_if(Kinds.begin(), Kinds.end(), [&](const KindName& k) {
        return kind == QByteArrayView(k.name.data(), k.name.size());
    });
    if (found == Kinds.end())
        return bad(
            QCoreApplication::translate("tillwick::sales::SalesCsv", "an unknown kind of line"));
    into.kind = found->kind;
    using Kind = RecordLine::Kind;
    // Only items, coupons and sales exist in the earlier form, so any other kind in 11 columns is
    // a line short of a column.
    if (earlier && into.kind != Kind::Item && into.kind != Kind::Coupon && into.kind != Kind::Sale)
        return bad(
            QCoreApplication::translate("tillwick::sales::SalesCsv", "11 columns instead of 12"));

    // A sale's number counts from 1; the drawer's lines other than a void carry 0.
    const QByteArrayView number = fields[SaleNumber];
    // Drawer lines other than a void must say exactly "0"; the rest need 1 to 15 digits with no
    // leading zero, so "0" and "007" are refused and "42" gives 42.
    const bool ofTheDay = into.ofTheDrawer() && into.kind != Kind::Void;
    bool numberOk = ofTheDay ? number == QByteArrayView("0")
                             : !number.isEmpty() && number.size() <= 15 && number.front() != '0';
    qint64 sale = 0;
    // The loop runs even after a failure; the value it builds then is thrown away because
    // `numberOk` is false.
    for (char c : number) {
        numberOk = numberOk && c >= '0' && c <= '9';
        sale = sale * 10 + (c - '0'); // at most 15 digits: never overflows when they are digits
    }
    if (!numberOk)
        return bad(
            ofTheDay ? QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                   "a line of the drawer with a sale number")
                     : QCoreApplication::translate("tillwick::sales::SalesCsv", "no sale number"));
    into.sale = sale;

    // An earlier-form line has no Note column, so its note stays empty.
    if (!earlier) {
        const auto note = unescapedBytes(fields[Note]);
        if (!note)
            return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                   "a note with a broken %-escape"));
        into.note = *note;
    }
    // Which columns a kind of line fills; every other column is empty.
    auto onlyThese = [&](std::initializer_list<int> filled) {
        // Checks Name through Change; the number, kind, time and note columns are checked
        // elsewhere.
        for (int c = Name; c < Time; ++c)
            if (std::find(filled.begin(), filled.end(), c) == filled.end() && !fields[c].isEmpty())
                return false;
        return true;
    };
    // Tax and total must both be present or both be empty: a tax without a total is refused.
    auto taxAndTotal = [&] {
        return readOptionalAmount(fields[Tax], into.taxPercent) &&
               readOptionalAmount(fields[Total], into.total) &&
               into.taxPercent.has_value() == into.total.has_value();
    };
    auto paidAndChange = [&] {
        return readOptionalAmount(fields[Paid], into.paid) &&
               readOptionalAmount(fields[ChangeColumn], into.change) &&
               into.paid.has_value() == into.change.has_value();
    };

    switch (into.kind) {
    case Kind::Item:
    case Kind::Delete:
        // An earlier-form name is read as plain UTF-8 with no %-escapes, and one leading
        // apostrophe is dropped from it.
        if (earlier) {
            if (!onlyThese({Name, Price}) || !readAmount(fields[Price], into.price))
                return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                       "an item without a price"));
            into.name = QString::fromUtf8(fields[Name]);
            if (into.name.startsWith(u'\''))
                into.name.remove(0, 1);
            return true;
        }
        // Requiring `into.total` also requires the tax, because `taxAndTotal` needs both or
        // neither.
        if (!onlyThese({Name, Price, Tax, Total}) || !readAmount(fields[Price], into.price) ||
            !taxAndTotal() || !into.total)
            return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                   "an item without its price, tax or total"));
        if (const auto name = unescapedBytes(fields[Name]))
            into.name = *name;
        else
            return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                   "a name with a broken %-escape"));
        return true;
    case Kind::Tender:
        // A tender line needs both its tax and its total, and nothing else.
        if (!onlyThese({Tax, Total}) || !taxAndTotal() || !into.total)
            return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                   "a tender without its tax or total"));
        return true;
    case Kind::Coupon:
        // A coupon line needs its amount in the Coupon column, and nothing else.
        if (!onlyThese({Coupon}) || !readAmount(fields[Coupon], into.coupon))
            return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                   "a coupon without an amount"));
        return true;
    case Kind::Paid:
        if (!onlyThese({Paid, ChangeColumn}) || !paidAndChange() || !into.paid)
            return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                   "an amount paid without its change"));
        return true;
    case Kind::Sale: {
        Money tender;
        // Tax, total and tender are required; the coupon and paid/change are optional.
        if (!onlyThese({Tax, Total, Tender, Paid, ChangeColumn, Coupon}) || !taxAndTotal() ||
            !into.total || !readAmount(fields[Tender], tender))
            return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                   "a sale without its tax, total or tender"));
        into.tender = tender;
        if (!fields[Coupon].isEmpty() && !readAmount(fields[Coupon], into.coupon))
            return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                   "a cash rounding that is not a number"));
        // Checked before `paidAndChange` so that a half-filled pair gets this message rather than
        // the "not a number" one.
        if (fields[Paid].isEmpty() != fields[ChangeColumn].isEmpty())
            return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                   "an amount paid without its change"));
        if (!paidAndChange())
            return bad(QCoreApplication::translate(
                "tillwick::sales::SalesCsv", "an amount paid or change that is not a number"));
        return true;
    }
    case Kind::Unfinished:
    case Kind::Interrupted:
        // Tax and total may both be empty here, though not just one of them.
        if (!onlyThese({Tax, Total}) || !taxAndTotal())
            return bad(QCoreApplication::translate(
                "tillwick::sales::SalesCsv", "a closing line with more than its tax and total"));
        return true;
    case Kind::Void: {
        Money tender;
        // A void carries only the tender it takes back.
        if (!onlyThese({Tender}) || !readAmount(fields[Tender], tender))
            return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                   "a void without the tender it takes back"));
        into.tender = tender;
        return true;
    }
    case Kind::Float:
    case Kind::PayIn:
    case Kind::PayOut: {
        Money amount;
        // A negative amount is refused, but zero is allowed.
        if (!onlyThese({Total}) || !readAmount(fields[Total], amount) || amount < Money())
            return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                   "a line of the drawer without its amount"));
        into.total = amount;
        return true;
    }
    case Kind::Currency: {
        const QByteArrayView code = fields[Name];
        // Exactly three uppercase ASCII letters; "usd" and "US" are refused.
        const bool isoCode = code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) {
                                 return c >= 'A' && c <= 'Z';
                             });
        if (!onlyThese({Name}) || !isoCode)
            return bad(QCoreApplication::translate("tillwick::sales::SalesCsv",
                                                   "a currency line without an ISO 4217 code"));
        into.name = QString::fromLatin1(code);
        return true;
    }
    case Kind::Close: {
        Money counted;
        // The expected cash in Price may be any amount, but the counted cash in Total must not be
        // negative.
        if (!onlyThese({Price, Total}) || !readAmount(fields[Price], into.price) ||
            !readAmount(fields[Total], counted) || counted < Money())
            return bad(QCoreApplication::translate(
                "tillwick::sales::SalesCsv", "a close without the cash expected and counted"));
        into.total = counted;
        return true;
    }
    }
    // Reached only for a kind value that none of the cases above handles.
    return bad(QCoreApplication::translate("tillwick::sales::SalesCsv", "an unknown kind of line"));
}

} // namespace tillwick::sales
