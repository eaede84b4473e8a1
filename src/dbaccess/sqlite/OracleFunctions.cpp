#include "OracleFunctions.h"

#include "OracleDates.h"
#include "OracleLike.h"
#include "OracleNumbers.h"
#include "dbaccess/DbError.h"

#include <QDate>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <utility>

namespace dbaccess::sqlite {

namespace {

using Function = void (*)(sqlite3_context*, int, sqlite3_value**);

// What USER and SYSDATE read; shared by the connection's functions and the session.
struct SessionContext {
    QString userName;
    StatementClock clock;
};

QString rawText(sqlite3_value* value) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                             sqlite3_value_bytes(value));
}

// Oracle's implicit conversion to text: numbers as Oracle prints them; nullopt for NULL.
std::optional<QString> implicitText(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return oracleNumberText(qint64(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return oracleNumberText(sqlite3_value_double(value));
    default:
        return rawText(value);
    }
}

// As implicitText, with stored dates shown the way the session shows dates.
std::optional<QString> displayText(sqlite3_value* value) {
    std::optional<QString> text = implicitText(value);
    if (text && sqlite3_value_type(value) == SQLITE_TEXT) {
        if (const std::optional<DateParts> date = parseDbDate(*text))
            return sessionDateText(*date);
    }
    return text;
}

// Oracle's implicit conversion to a number: text must be a number in full.
std::optional<OracleNumber> implicitNumber(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return OracleNumber{true, qint64(sqlite3_value_int64(value)), 0};
    case SQLITE_FLOAT:
        return OracleNumber{false, 0, sqlite3_value_double(value)};
    default:
        return parseOracleNumber(rawText(value));
    }
}

// Oracle's text of a value as its own UTF-8 bytes, when it needs no conversion: NULL (no
// bytes), a whole number (SQLite writes integers as Oracle does) or text that cannot be a
// stored date. Nothing for reals, dates and blobs, which take the general path.
std::optional<QByteArrayView> ownUtf8(sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL)
        return QByteArrayView();
    if (type != SQLITE_INTEGER && type != SQLITE_TEXT)
        return std::nullopt;
    const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const QByteArrayView bytes(data, sqlite3_value_bytes(value));
    if (type == SQLITE_TEXT && bytes.size() == dbDateLength)
        return std::nullopt;
    return bytes;
}

// Oracle has no empty text: it is NULL.
void resultUtf8(sqlite3_context* context, QByteArrayView utf8) {
    if (utf8.isEmpty())
        sqlite3_result_null(context);
    else
        sqlite3_result_text(context, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT);
}

void resultText(sqlite3_context* context, const std::optional<QString>& text) {
    if (!text || text->isEmpty()) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray utf8 = text->toUtf8();
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void resultNumber(sqlite3_context* context, const std::optional<OracleNumber>& number) {
    if (!number)
        sqlite3_result_null(context);
    else if (number->isInteger)
        sqlite3_result_int64(context, number->integer);
    else
        sqlite3_result_double(context, number->real);
}

// A function's DbError becomes the error of the statement, with the same message.
template <Function body> void guarded(sqlite3_context* context, int argc, sqlite3_value** argv) {
    try {
        body(context, argc, argv);
    } catch (const DbError& error) {
        const QByteArray message = error.message().toUtf8();
        sqlite3_result_error(context, message.constData(), int(message.size()));
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

// The report's texts are short: they are joined on the stack and copied once, into SQLite.
void concat(sqlite3_context* context, int argc, sqlite3_value** argv) {
    QVarLengthArray<char, 256> text;
    for (int i = 0; i < argc; ++i) {
        if (const std::optional<QByteArrayView> own = ownUtf8(argv[i])) {
            text.append(own->data(), own->size());
        } else {
            const QByteArray converted = displayText(argv[i]).value_or(QString()).toUtf8();
            text.append(converted.constData(), converted.size());
        }
    }
    resultUtf8(context, QByteArrayView(text.constData(), text.size()));
}

// UPPER and LOWER fold every letter Unicode knows, accented ones included.
void resultFolded(sqlite3_context* context, sqlite3_value* value, QString (*fold)(const QString&)) {
    const std::optional<QString> text = implicitText(value);
    resultText(context, text ? fold(*text) : std::optional<QString>());
}

void upper(sqlite3_context* context, int, sqlite3_value** argv) {
    resultFolded(context, argv[0], [](const QString& text) { return text.toUpper(); });
}

void lower(sqlite3_context* context, int, sqlite3_value** argv) {
    resultFolded(context, argv[0], [](const QString& text) { return text.toLower(); });
}

// like(pattern, value[, escape]), the function behind "value LIKE pattern [ESCAPE e]".
void like(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const std::optional<QString> pattern = implicitText(argv[0]);
    const std::optional<QString> value = implicitText(argv[1]);
    const std::optional<QString> escape = argc > 2 ? implicitText(argv[2]) : std::nullopt;
    const bool anyNull = !pattern || pattern->isEmpty() || !value || value->isEmpty() ||
                         (argc > 2 && (!escape || escape->isEmpty()));
    if (anyNull) {
        sqlite3_result_null(context);
        return;
    }
    const LikePattern matcher(*pattern,
                              escape ? std::optional<QStringView>(*escape) : std::nullopt);
    sqlite3_result_int(context, matcher.matches(*value) ? 1 : 0);
}

void resultDate(sqlite3_context* context, const DateFormat& format, const DateParts& date) {
    const DateFormat::Utf8 text = format.utf8(date);
    resultUtf8(context, QByteArrayView(text.constData(), text.size()));
}

// A statement formats every row's date with the same format, so the format is read once
// per statement and kept with its argument. An empty format gives NULL.
void resultFormattedDate(sqlite3_context* context, const DateParts& date, sqlite3_value* format) {
    if (const auto* kept = static_cast<const DateFormat*>(sqlite3_get_auxdata(context, 1))) {
        resultDate(context, *kept, date);
        return;
    }
    const std::optional<QString> text = implicitText(format);
    if (!text || text->isEmpty()) {
        sqlite3_result_null(context);
        return;
    }
    auto read = std::make_unique<DateFormat>(*text);
    resultDate(context, *read, date);
    sqlite3_set_auxdata(context, 1, read.release(),
                        [](void* kept) { delete static_cast<DateFormat*>(kept); });
}

// TO_CHAR of a whole number with a mask of 0 and 9 digits, as the SIF code of every
// traceability code is written: the same text as formatOracleNumber gives, written digit by
// digit. False, with nothing done, for any other number or mask.
bool resultMaskedInteger(sqlite3_context* context, sqlite3_value* number, sqlite3_value* mask) {
    constexpr qint64 exactLimit = qint64(1) << 53; // whole doubles are exact below it
    constexpr qsizetype widestMask = 32;
    if (sqlite3_value_type(number) != SQLITE_INTEGER || sqlite3_value_type(mask) != SQLITE_TEXT)
        return false;
    const qint64 value = sqlite3_value_int64(number);
    const auto* maskData = reinterpret_cast<const char*>(sqlite3_value_text(mask));
    const QByteArrayView maskText(maskData, sqlite3_value_bytes(mask));
    if (value <= -exactLimit || value >= exactLimit || maskText.isEmpty() ||
        maskText.size() > widestMask)
        return false;
    qsizetype firstZero = -1;
    for (qsizetype i = 0; i < maskText.size(); ++i) {
        if (maskText[i] != '0' && maskText[i] != '9')
            return false;
        if (maskText[i] == '0' && firstZero < 0)
            firstZero = i;
    }
    char reversedDigits[20];
    qsizetype digitCount = 0;
    for (qint64 rest = value < 0 ? -value : value; digitCount == 0 || rest > 0; rest /= 10)
        reversedDigits[digitCount++] = char('0' + rest % 10);
    const qsizetype width = maskText.size();
    char text[widestMask + 1];
    if (digitCount > width) {
        std::fill(text, text + width + 1, '#');
    } else {
        const qsizetype zeroFilled = firstZero < 0 ? 0 : width - firstZero;
        const qsizetype shown = std::max(digitCount, zeroFilled);
        char* out = std::fill_n(text, width - shown, ' ');
        *out++ = value < 0 ? '-' : ' ';
        out = std::fill_n(out, shown - digitCount, '0');
        std::reverse_copy(reversedDigits, reversedDigits + digitCount, out);
    }
    resultUtf8(context, QByteArrayView(text, width + 1));
    return true;
}

void toChar(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (argc == 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        if (const std::optional<QByteArrayView> own = ownUtf8(argv[0]))
            resultUtf8(context, *own);
        else
            resultText(context, displayText(argv[0]));
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        if (const std::optional<DateParts> date =
                parseDbDateUtf8(QByteArrayView(data, sqlite3_value_bytes(argv[0])))) {
            resultFormattedDate(context, *date, argv[1]);
            return;
        }
    }
    if (resultMaskedInteger(context, argv[0], argv[1]))
        return;
    const std::optional<QString> format = implicitText(argv[1]);
    if (!format || format->isEmpty()) {
        sqlite3_result_null(context);
        return;
    }
    const std::optional<OracleNumber> number = implicitNumber(argv[0]);
    resultText(context,
               number ? formatOracleNumber(number->toDouble(), *format) : std::optional<QString>());
}

void toDate(sqlite3_context* context, int argc, sqlite3_value** argv) {
    static const QString storedFormat = QStringLiteral("YYYY-MM-DD HH24:MI:SS");
    static const QString sessionFormat = QStringLiteral("DD/MM/YYYY HH24:MI:SS");
    const std::optional<QString> text = implicitText(argv[0]);
    const std::optional<QString> format = argc > 1 ? implicitText(argv[1]) : sessionFormat;
    if (!text || text->isEmpty() || !format || format->isEmpty()) {
        sqlite3_result_null(context);
        return;
    }
    // A value that is a date already (a DATE column or SYSDATE) passes as it is.
    const QString& usedFormat = parseDbDate(*text) ? storedFormat : *format;
    resultText(context, dbDateText(parseOracleDate(*text, usedFormat, QDate::currentDate())));
}

// Stored text of digits only, as an invoice number is, is that whole number.
std::optional<qint64> digitsOnly(sqlite3_value* value) {
    constexpr qsizetype mostDigits = 18; // any 18 digits fit a qint64
    if (sqlite3_value_type(value) != SQLITE_TEXT)
        return std::nullopt;
    const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const QByteArrayView text(data, sqlite3_value_bytes(value));
    if (text.isEmpty() || text.size() > mostDigits)
        return std::nullopt;
    qint64 number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

void toNumber(sqlite3_context* context, int, sqlite3_value** argv) {
    if (const std::optional<qint64> number = digitsOnly(argv[0]))
        sqlite3_result_int64(context, *number);
    else
        resultNumber(context, implicitNumber(argv[0]));
}

void trim(sqlite3_context* context, int, sqlite3_value** argv) {
    // Blanks are single bytes in UTF-8, so text can be trimmed as it is stored.
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT ||
        sqlite3_value_type(argv[0]) == SQLITE_INTEGER) {
        const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        QByteArrayView text(data, sqlite3_value_bytes(argv[0]));
        while (text.startsWith(' '))
            text = text.sliced(1);
        while (text.endsWith(' '))
            text.chop(1);
        resultUtf8(context, text);
        return;
    }
    const std::optional<QString> text = implicitText(argv[0]);
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    qsizetype begin = 0;
    qsizetype end = text->size();
    while (begin < end && text->at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text->at(end - 1) == QLatin1Char(' '))
        --end;
    resultText(context, text->mid(begin, end - begin));
}

// The characters SUBSTR takes from a text of `count` characters: a start from 0 and how
// many; nothing when the result is NULL. Positions count from 1 (0 counts as 1, negative
// from the end); a length below 1 or a start outside the text gives NULL.
std::optional<std::pair<qsizetype, qsizetype>> substrRange(double count, double position,
                                                           std::optional<double> length) {
    const double from = std::trunc(position);
    const double start = from > 0 ? from - 1 : (from == 0 ? 0 : count + from);
    const double wanted = length ? std::trunc(*length) : count;
    if (start < 0 || start >= count || wanted < 1)
        return std::nullopt;
    return std::pair(qsizetype(start), qsizetype(std::min(wanted, count - start)));
}

// Stored ASCII text (or a whole number), where each byte is a character.
std::optional<QByteArrayView> asciiUtf8(sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_TEXT && type != SQLITE_INTEGER)
        return std::nullopt;
    const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const QByteArrayView bytes(data, sqlite3_value_bytes(value));
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return std::nullopt;
    return bytes;
}

void substr(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const std::optional<OracleNumber> position = implicitNumber(argv[1]);
    const std::optional<OracleNumber> length =
        argc > 2 ? implicitNumber(argv[2]) : std::optional<OracleNumber>();
    if (!position || (argc > 2 && !length)) {
        sqlite3_result_null(context);
        return;
    }
    const double wanted = length ? length->toDouble() : std::numeric_limits<double>::infinity();
    if (const std::optional<QByteArrayView> ascii = asciiUtf8(argv[0])) {
        const auto range = substrRange(double(ascii->size()), position->toDouble(), wanted);
        if (range)
            resultUtf8(context, ascii->sliced(range->first, range->second));
        else
            sqlite3_result_null(context);
        return;
    }
    const std::optional<QString> text = implicitText(argv[0]);
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    const QList<uint> characters = text->toUcs4();
    const auto range = substrRange(double(characters.size()), position->toDouble(), wanted);
    if (!range) {
        sqlite3_result_null(context);
        return;
    }
    resultText(
        context,
        QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()) + range->first,
                          range->second));
}

void divide(sqlite3_context* context, int, sqlite3_value** argv) {
    const std::optional<OracleNumber> dividend = implicitNumber(argv[0]);
    const std::optional<OracleNumber> divisor = implicitNumber(argv[1]);
    if (!dividend || !divisor) {
        sqlite3_result_null(context);
        return;
    }
    if (divisor->toDouble() == 0)
        throw DbError(QStringLiteral("ORA-01476: divisor is equal to zero"));
    sqlite3_result_double(context, dividend->toDouble() / divisor->toDouble());
}

SessionContext& sessionOf(sqlite3_context* context) {
    return **static_cast<std::shared_ptr<SessionContext>*>(sqlite3_user_data(context));
}

void sysdate(sqlite3_context* context, int, sqlite3_value**) {
    resultText(context, sessionOf(context).clock.text());
}

void user(sqlite3_context* context, int, sqlite3_value**) {
    resultText(context, sessionOf(context).userName);
}

void releaseSession(void* session) {
    delete static_cast<std::shared_ptr<SessionContext>*>(session);
}

struct FunctionSpec {
    const char* name;
    int argc;
    Function function;
};

// Pure functions of their arguments: SQLite may evaluate them once and use indexes on them.
const FunctionSpec valueFunctions[] = {
    {"ora_concat", -1, guarded<concat>}, {"ora_upper", 1, guarded<upper>},
    {"ora_lower", 1, guarded<lower>},    {"like", 2, guarded<like>},
    {"like", 3, guarded<like>},          {"ora_to_char", 1, guarded<toChar>},
    {"ora_to_char", 2, guarded<toChar>}, {"ora_to_date", 1, guarded<toDate>},
    {"ora_to_date", 2, guarded<toDate>}, {"ora_to_number", 1, guarded<toNumber>},
    {"ora_trim", 1, guarded<trim>},      {"ora_substr", 2, guarded<substr>},
    {"ora_substr", 3, guarded<substr>},  {"ora_div", 2, guarded<divide>},
};

void check(sqlite3* db, int rc, const char* name) {
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("Cannot register the SQL function %1: %2")
                          .arg(QLatin1String(name), QString::fromUtf8(sqlite3_errmsg(db))));
}

void registerSessionFunction(sqlite3* db, const char* name, Function function, int flags,
                             const std::shared_ptr<SessionContext>& session) {
    // SQLite owns this reference from here on, and releases it with the function even when
    // the registration fails.
    auto* reference = new std::shared_ptr<SessionContext>(session);
    check(db,
          sqlite3_create_function_v2(db, name, 0, SQLITE_UTF8 | flags, reference, function, nullptr,
                                     nullptr, releaseSession),
          name);
}

} // namespace

std::shared_ptr<StatementClock> registerOracleFunctions(sqlite3* db, const QString& userName) {
    for (const FunctionSpec& spec : valueFunctions) {
        check(db,
              sqlite3_create_function_v2(db, spec.name, spec.argc,
                                         SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, spec.function,
                                         nullptr, nullptr, nullptr),
              spec.name);
    }
    auto session = std::make_shared<SessionContext>();
    session->userName = userName.toUpper();
    // The login cannot change within a connection, so USER is as constant as any value.
    registerSessionFunction(db, "ora_user", guarded<user>, SQLITE_DETERMINISTIC, session);
    registerSessionFunction(db, "ora_sysdate", guarded<sysdate>, 0, session);
    return std::shared_ptr<StatementClock>(session, &session->clock);
}

} // namespace dbaccess::sqlite
