#pragma once

#include <QByteArray>
#include <QString>

namespace oracledouble {

// The character set the plant's database keeps its texts in: AL32UTF8 holds every character;
// WE8MSWIN1252 holds the Windows Western European ones, and Oracle stores '¿' for any other.
// Oracle's ODBC driver hands wide text to the client whatever the database keeps, and narrow
// text in the database's own bytes when the client's language settings name the same set.
class DatabaseCharset {
public:
    // Throws DriverFailure for a set the stand-in does not know.
    explicit DatabaseCharset(const QString& name);

    const QString& name() const { return m_name; }
    QByteArray encode(const QString& text) const;
    QString decode(const QByteArray& bytes) const;
    // The text as the database keeps it.
    QString stored(const QString& text) const { return decode(encode(text)); }

private:
    QString m_name;
    bool m_utf8 = true;
};

} // namespace oracledouble
