// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalesCsv.h"

#include <QTimeZone>
#include <algorithm>
#include <array>

namespace tillwick::sales {

namespace {

struct KindName {
    RecordLine::Kind kind;
    QLatin1StringView name;
};
const std::array<KindName, 13> Kinds{{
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
}};

QLatin1StringView kindName(RecordLine::Kind kind) {
    return Kinds[std::size_t(kind)].name;
}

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
    return byte < 0x20 || byte == 0x7f || byte == '%' || byte == '=' || byte == '+' ||
           byte == '-' || byte == '@';
}

void appendEscaped(QByteArray& out, unsigned char byte) {
    static const char Hex[] = "0123456789ABCDEF";
    out += '%';
    out += Hex[byte >> 4];
    out += Hex[byte & 0xf];
}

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

QByteArray amountText(const std::optional<Money>& amount) {
    return amount ? amount->text().toLatin1() : QByteArray();
}

// Splits one line into its fields; false for a line that breaks the quoting rules.
bool splitFields(QStringView line, QList<QString>& fields) {
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        QString field;
        if (i < n && line[i] == u'"') {
            ++i;
            while (true) {
                if (i >= n)
                    return false; // the closing quote is missing
                if (line[i] == u'"') {
                    if (i + 1 < n && line[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            if (i < n && line[i] != u',')
                return false;
        } else {
            const qsizetype start = i;
            while (i < n && line[i] != u',') {
                if (line[i] == u'"')
                    return false;
                ++i;
            }
            field = line.sliced(start, i - start).toString();
        }
        fields.append(field);
        if (i >= n)
            return true;
        ++i; // the comma
    }
}

bool readAmount(const QString& text, Money& into) {
    if (text.isEmpty())
        return false;
    const auto amount = Money::fromText(text);
    if (!amount)
        return false;
    into = *amount;
    return true;
}

// An amount that may be empty: false only for text that is not an amount.
bool readOptionalAmount(const QString& text, std::optional<Money>& into) {
    into.reset();
    if (text.isEmpty())
        return true;
    Money amount;
    if (!readAmount(text, amount))
        return false;
    into = amount;
    return true;
}

int twoDigits(QStringView text, qsizetype at) {
    const QChar a = text[at], b = text[at + 1];
    if (!a.isDigit() || !b.isDigit() || a.unicode() > '9' || b.unicode() > '9')
        return -1;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

QString timeText(const QDateTime& at) {
    const int offset = at.offsetFromUtc();
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    return at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QDateTime readTime(QStringView text) {
    // yyyy-MM-ddTHH:mm:ss+hh:mm
    if (text.size() != 25 || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' ||
        text[13] != u':' || text[16] != u':' || (text[19] != u'+' && text[19] != u'-') ||
        text[22] != u':')
        return {};
    const int century = twoDigits(text, 0), year = twoDigits(text, 2), month = twoDigits(text, 5),
              day = twoDigits(text, 8), hour = twoDigits(text, 11), minute = twoDigits(text, 14),
              second = twoDigits(text, 17), offsetHours = twoDigits(text, 20),
              offsetMinutes = twoDigits(text, 23);
    for (int part : {century, year, month, day, hour, minute, second, offsetHours, offsetMinutes})
        if (part < 0)
            return {};
    const QDate date(century * 100 + year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid() || offsetHours > 14 || offsetMinutes > 59)
        return {};
    const int offset = (offsetHours * 3600 + offsetMinutes * 60) * (text[19] == u'-' ? -1 : 1);
    // A day's lines share one offset or two: its zone is made once.
    thread_local int lastOffset = 0;
    thread_local QTimeZone zone(0);
    if (offset != lastOffset) {
        zone = QTimeZone(offset);
        lastOffset = offset;
    }
    return QDateTime(date, time, zone);
}

QString dayFileName(QDate day, int part) {
    const QString date = day.toString(QStringLiteral("yyyy-MM-dd"));
    return part > 1 ? QStringLiteral("sales-%1-%2.csv").arg(date).arg(part)
                    : QStringLiteral("sales-%1.csv").arg(date);
}

std::optional<DayFileName> readDayFileName(QStringView name) {
    // sales-yyyy-MM-dd.csv or sales-yyyy-MM-dd-N.csv, N from 2, without leading zeros
    if (!name.startsWith(u"sales-") || !name.endsWith(u".csv") || name.size() < 20)
        return std::nullopt;
    const QStringView date = name.sliced(6, 10);
    const QStringView rest = name.sliced(16, name.size() - 20);
    for (qsizetype i = 0; i < date.size(); ++i)
        if ((i == 4 || i == 7) ? date[i] != u'-' : (date[i] < u'0' || date[i] > u'9'))
            return std::nullopt;
    DayFileName read;
    read.date = QDate::fromString(date.toString(), QStringLiteral("yyyy-MM-dd"));
    if (!read.date.isValid())
        return std::nullopt;
    if (rest.isEmpty())
        return read;
    if (rest.size() < 2 || rest.size() > 6 || rest[0] != u'-' || rest[1] == u'0')
        return std::nullopt;
    for (QChar c : rest.sliced(1))
        if (c < u'0' || c > u'9')
            return std::nullopt;
    read.part = rest.sliced(1).toInt();
    if (read.part < 2)
        return std::nullopt;
    return read;
}

QString escapedText(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // The C1 control characters, U+0080 to U+009F, are C2 80 to C2 9F.
        const bool c1 =
            byte == 0xc2 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) < 0xa0;
        if (c1) {
            appendEscaped(out, byte);
            appendEscaped(out, static_cast<unsigned char>(bytes[++i]));
        } else if (escapedByte(byte)) {
            appendEscaped(out, byte);
        } else {
            out += char(byte);
        }
    }
    return QString::fromUtf8(out);
}

std::optional<QString> unescapedText(QStringView written) {
    if (!written.contains(u'%'))
        return written.toString();
    QByteArray bytes;
    bytes.reserve(written.size());
    const QByteArray utf8 = written.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '%') {
            bytes += utf8[i];
            continue;
        }
        if (i + 2 >= utf8.size())
            return std::nullopt;
        const int high = hexDigit(QChar(utf8[i + 1])), low = hexDigit(QChar(utf8[i + 2]));
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += char(high * 16 + low);
        i += 2;
    }
    if (!QByteArrayView(bytes).isValidUtf8())
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

QByteArray lineText(const RecordLine& line) {
    std::array<QByteArray, ColumnCount> fields;
    fields[SaleNumber] = QByteArray::number(line.sale);
    fields[KindColumn] = QByteArray(kindName(line.kind).data(), kindName(line.kind).size());
    using Kind = RecordLine::Kind;
    if (line.kind == Kind::Item || line.kind == Kind::Delete) {
        fields[Name] = escapedText(line.name).toUtf8();
        fields[Price] = line.price.text().toLatin1();
    }
    if (line.kind != Kind::Coupon && line.kind != Kind::Paid && !line.ofTheDrawer()) {
        fields[Tax] = amountText(line.taxPercent);
        fields[Total] = amountText(line.total);
    }
    if (line.ofTheDrawer() && line.kind != Kind::Void)
        fields[Total] = amountText(line.total);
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

bool readLine(QByteArrayView bytes, RecordLine& into, QString& why) {
    auto bad = [&](const QString& reason) {
        why = reason;
        return false;
    };
    if (!bytes.isValidUtf8())
        return bad(QStringLiteral("not UTF-8 text"));
    const QString line = QString::fromUtf8(bytes);
    QList<QString> fields;
    fields.reserve(ColumnCount);
    if (!splitFields(line, fields))
        return bad(QStringLiteral("broken quotes"));
    into = RecordLine();
    const bool earlier = fields.size() == OldColumnCount;
    if (!earlier && fields.size() != ColumnCount)
        return bad(QStringLiteral("%1 columns instead of %2").arg(fields.size()).arg(ColumnCount));
    into.earlierForm = earlier;
    into.time = readTime(fields[Time]);
    if (!into.time.isValid()) {
        if (earlier)
            return bad(QStringLiteral("no time of sale at the end (cut short?)"));
        // An 11-column line with a field too many has its time at the end.
        if (readTime(fields[Note]).isValid())
            return bad(QStringLiteral("12 columns instead of 11"));
        return bad(QStringLiteral("no time in its time column (cut short?)"));
    }
    const QString& kind = fields[KindColumn];
    const auto found =
        std::find_if(Kinds.begin(), Kinds.end(), [&](const KindName& k) { return kind == k.name; });
    if (found == Kinds.end())
        return bad(QStringLiteral("an unknown kind of line"));
    into.kind = found->kind;
    using Kind = RecordLine::Kind;
    if (earlier && into.kind != Kind::Item && into.kind != Kind::Coupon && into.kind != Kind::Sale)
        return bad(QStringLiteral("11 columns instead of 12"));

    // A sale's number counts from 1; the drawer's lines other than a void carry 0.
    const QString& number = fields[SaleNumber];
    const bool ofTheDay = into.ofTheDrawer() && into.kind != Kind::Void;
    bool numberOk = ofTheDay ? number == u"0"
                             : !number.isEmpty() && number.size() <= 15 && number.front() != u'0';
    for (QChar c : number)
        numberOk = numberOk && c >= u'0' && c <= u'9';
    if (!numberOk)
        return bad(ofTheDay ? QStringLiteral("a line of the drawer with a sale number")
                            : QStringLiteral("no sale number"));
    into.sale = number.toLongLong();

    if (!earlier) {
        const auto note = unescapedText(fields[Note]);
        if (!note)
            return bad(QStringLiteral("a note with a broken %-escape"));
        into.note = *note;
    }
    // Which columns a kind of line fills; every other column is empty.
    auto onlyThese = [&](std::initializer_list<int> filled) {
        for (int c = Name; c < Time; ++c)
            if (std::find(filled.begin(), filled.end(), c) == filled.end() && !fields[c].isEmpty())
                return false;
        return true;
    };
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
        if (earlier) {
            if (!onlyThese({Name, Price}) || !readAmount(fields[Price], into.price))
                return bad(QStringLiteral("an item without a price"));
            into.name = fields[Name];
            if (into.name.startsWith(u'\''))
                into.name.remove(0, 1);
            return true;
        }
        if (!onlyThese({Name, Price, Tax, Total}) || !readAmount(fields[Price], into.price) ||
            !taxAndTotal() || !into.total)
            return bad(QStringLiteral("an item without its price, tax or total"));
        if (const auto name = unescapedText(fields[Name]))
            into.name = *name;
        else
            return bad(QStringLiteral("a name with a broken %-escape"));
        return true;
    case Kind::Tender:
        if (!onlyThese({Tax, Total}) || !taxAndTotal() || !into.total)
            return bad(QStringLiteral("a tender without its tax or total"));
        return true;
    case Kind::Coupon:
        if (!onlyThese({Coupon}) || !readAmount(fields[Coupon], into.coupon))
            return bad(QStringLiteral("a coupon without an amount"));
        return true;
    case Kind::Paid:
        if (!onlyThese({Paid, ChangeColumn}) || !paidAndChange() || !into.paid)
            return bad(QStringLiteral("an amount paid without its change"));
        return true;
    case Kind::Sale: {
        Money tender;
        if (!onlyThese({Tax, Total, Tender, Paid, ChangeColumn}) || !taxAndTotal() || !into.total ||
            !readAmount(fields[Tender], tender))
            return bad(QStringLiteral("a sale without its tax, total or tender"));
        into.tender = tender;
        if (fields[Paid].isEmpty() != fields[ChangeColumn].isEmpty())
            return bad(QStringLiteral("an amount paid without its change"));
        if (!paidAndChange())
            return bad(QStringLiteral("an amount paid or change that is not a number"));
        return true;
    }
    case Kind::Unfinished:
    case Kind::Interrupted:
        if (!onlyThese({Tax, Total}) || !taxAndTotal())
            return bad(QStringLiteral("a closing line with more than its tax and total"));
        return true;
    case Kind::Void: {
        Money tender;
        if (!onlyThese({Tender}) || !readAmount(fields[Tender], tender))
            return bad(QStringLiteral("a void without the tender it takes back"));
        into.tender = tender;
        return true;
    }
    case Kind::Float:
    case Kind::PayIn:
    case Kind::PayOut: {
        Money amount;
        if (!onlyThese({Total}) || !readAmount(fields[Total], amount) || amount < Money())
            return bad(QStringLiteral("a line of the drawer without its amount"));
        into.total = amount;
        return true;
    }
    case Kind::Close: {
        Money counted;
        if (!onlyThese({Price, Total}) || !readAmount(fields[Price], into.price) ||
            !readAmount(fields[Total], counted) || counted < Money())
            return bad(QStringLiteral("a close without the cash expected and counted"));
        into.total = counted;
        return true;
    }
    }
    return bad(QStringLiteral("an unknown kind of line"));
}

} // namespace tillwick::sales
