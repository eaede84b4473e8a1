#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace dbaccess::sqlite {

// A number as SQLite holds it: a whole number stays exact as a 64-bit integer.
struct OracleNumber {
    bool isInteger = false;
    qint64 integer = 0;
    double real = 0;

    double toDouble() const { return isInteger ? double(integer) : real; }
};

// Oracle's text of a number without a format model: "5", "5.5", ".5", "-.5". A number
// beyond Oracle's range (magnitude 1e126 or more, infinite, not a number) throws DbError
// "ORA-01426: numeric overflow", here and in the two functions below.
QString oracleNumberText(double value);
QString oracleNumberText(qint64 value);

// TO_NUMBER of a text: blanks trimmed, then a strict decimal (sign, digits, point, exponent).
// Empty text is NULL (nullopt); anything else that is not a number throws DbError
// "ORA-01722: invalid number". A whole value within range comes back as an integer; a
// magnitude below 1e-130 is zero, as in Oracle.
std::optional<OracleNumber> parseOracleNumber(QStringView text);

// TO_CHAR of a number with a mask of 0 and 9 digits ("0000", "9990"): rounded to a whole
// number, a leading blank or minus for the sign, "#" of the mask's length plus one when the
// number has too many digits. Throws DbError for any other mask.
QString formatOracleNumber(double value, QStringView mask);

} // namespace dbaccess::sqlite
