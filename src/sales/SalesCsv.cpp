// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalesCsv.h"

#include <QTimeZone>
#include <algorithm>
#include <array>

namespace tillwick::sales {

namespace {

const QLatin1StringView ItemKind("item");
const QLatin1StringView CouponKind("coupon");
const QLatin1StringView SaleKind("sale");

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
    Time
};

bool startsLikeFormula(QStringView name) {
    if (name.isEmpty())
        return false;
    const QChar first = name.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' ||
           first == u'\'';
}

void appendField(QByteArray& out, QStringView text) {
    const QByteArray bytes = text.toUtf8();
    const bool quote = bytes.contains(',') || bytes.contains('"') || bytes.startsWith(' ') ||
                       bytes.endsWith(' ') || bytes.endsWith('\t');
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

QString nameField(const QString& name) {
    QString text = name;
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    return startsLikeFormula(text) ? QLatin1Char('\'') + text : text;
}

void appendLine(QByteArray& out, qint64 number, QLatin1StringView kind,
                const std::array<QString, 8>& middle, const QString& time) {
    out += QByteArray::number(number);
    out += ',';
    out += QByteArrayView(kind.data(), kind.size());
    for (const QString& field : middle) {
        out += ',';
        appendField(out, field);
    }
    out += ',';
    out += time.toLatin1();
    out += "\r\n";
}

QString optionalText(const std::optional<Money>& amount) {
    return amount ? amount->text() : QString();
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

int twoDigits(QStringView text, qsizetype at) {
    const QChar a = text[at], b = text[at + 1];
    if (!a.isDigit() || !b.isDigit() || a.unicode() > '9' || b.unicode() > '9')
        return -1;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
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

QString dayFileName(QDate day) {
    return QStringLiteral("sales-%1.csv").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

QByteArray saleBlock(const EndedSale& sale, qint64 number, const QDateTime& at) {
    const QString time = timeText(at);
    QByteArray out;
    out.reserve(qsizetype(80 * (sale.items.size() + sale.coupons.size() + 1)));
    // The columns from name to change, by their place after the kind.
    using Middle = std::array<QString, 8>;
    for (const EndedSale::Item& item : sale.items) {
        Middle middle;
        middle[Name - 2] = nameField(item.name);
        middle[Price - 2] = item.price.text();
        appendLine(out, number, ItemKind, middle, time);
    }
    for (Money coupon : sale.coupons) {
        Middle middle;
        middle[Coupon - 2] = coupon.text();
        appendLine(out, number, CouponKind, middle, time);
    }
    Middle closing;
    closing[Tax - 2] = sale.taxPercent.text();
    closing[Total - 2] = sale.total.text();
    closing[Tender - 2] = sale.tender.text();
    closing[Paid - 2] = optionalText(sale.paid);
    closing[ChangeColumn - 2] = optionalText(sale.change);
    appendLine(out, number, SaleKind, closing, time);
    return out;
}

bool readLine(QByteArrayView bytes, RecordLine& into, QString& why) {
    if (!bytes.isValidUtf8()) {
        why = QStringLiteral("not UTF-8 text");
        return false;
    }
    const QString line = QString::fromUtf8(bytes);
    QList<QString> fields;
    fields.reserve(ColumnCount);
    if (!splitFields(line, fields)) {
        why = QStringLiteral("broken quotes");
        return false;
    }
    if (fields.size() != ColumnCount) {
        why = QStringLiteral("%1 columns instead of %2").arg(fields.size()).arg(ColumnCount);
        return false;
    }
    into = RecordLine();
    into.time = readTime(fields[Time]);
    if (!into.time.isValid()) {
        why = QStringLiteral("no time of sale at the end (cut short?)");
        return false;
    }
    const QString& number = fields[SaleNumber];
    bool numberOk = !number.isEmpty() && number.size() <= 15 && number.front() != u'0';
    for (QChar c : number)
        numberOk = numberOk && c >= u'0' && c <= u'9';
    if (!numberOk) {
        why = QStringLiteral("no sale number");
        return false;
    }
    into.sale = number.toLongLong();

    // Which columns a kind of line fills; every other column is empty.
    auto onlyThese = [&](std::initializer_list<int> filled) {
        for (int c = Name; c < Time; ++c)
            if (std::find(filled.begin(), filled.end(), c) == filled.end() && !fields[c].isEmpty())
                return false;
        return true;
    };
    auto bad = [&](const QString& reason) {
        why = reason;
        return false;
    };
    const QString& kind = fields[KindColumn];
    if (kind == ItemKind) {
        into.kind = RecordLine::Kind::Item;
        if (!onlyThese({Name, Price}) || !readAmount(fields[Price], into.amount))
            return bad(QStringLiteral("an item without a price"));
        into.name = fields[Name];
        if (into.name.startsWith(u'\''))
            into.name.remove(0, 1);
        return true;
    }
    if (kind == CouponKind) {
        into.kind = RecordLine::Kind::Coupon;
        if (!onlyThese({Coupon}) || !readAmount(fields[Coupon], into.amount))
            return bad(QStringLiteral("a coupon without an amount"));
        return true;
    }
    if (kind == SaleKind) {
        into.kind = RecordLine::Kind::Sale;
        if (!onlyThese({Tax, Total, Tender, Paid, ChangeColumn}) ||
            !readAmount(fields[Tax], into.taxPercent) || !readAmount(fields[Total], into.amount) ||
            !readAmount(fields[Tender], into.tender))
            return bad(QStringLiteral("a sale without its tax, total or tender"));
        if (fields[Paid].isEmpty() != fields[ChangeColumn].isEmpty())
            return bad(QStringLiteral("an amount paid without its change"));
        if (!fields[Paid].isEmpty()) {
            Money paid, change;
            if (!readAmount(fields[Paid], paid) || !readAmount(fields[ChangeColumn], change))
                return bad(QStringLiteral("an amount paid or change that is not a number"));
            into.paid = paid;
            into.change = change;
        }
        return true;
    }
    return bad(QStringLiteral("an unknown kind of line"));
}

} // namespace tillwick::sales
