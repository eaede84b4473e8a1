// The connection text as a careless admin writes it: keys missing, values huge, NUL bytes,
// bytes that are not text in the system's encoding. Each ends in a clear message that shows no
// value, or in a session opened as the text says.

#include "DemoPlantFile.h"
#include "data/ConnectionParams.h"
#include "data/SessionSetUp.h"
#include "dbaccess/Connection.h"
#include "dbaccess/DbError.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// A valid text with one line replaced or dropped.
QString textWith(const QString& key, const std::optional<QString>& value) {
    // Each variant starts from the shared demo plant's valid connection text.
    const DemoPlantFile& plant = DemoPlantFile::shared();
    // Lines are split on CRLF with empty ones skipped, so a trailing line break leaves no blank
    // entry.
    QStringList lines = plant.connectionText().split(u"\r\n"_s, Qt::SkipEmptyParts);
    // Every line for the key is removed, so the replacement below is the only one, and a nullopt
    // value leaves the key out entirely.
    lines.removeIf([&](const QString& line) { return line.startsWith(key + u'='); });
    if (value)
        lines << key + u'=' + *value;
    return lines.join(u"\r\n"_s);
}

// Returns an empty string when the session opens and the DbError message when applying the text,
// opening, or the after-connect session set-up fails.
QString openingError(const QString& text) {
    dbaccess::Connection connection;
    connection.setAfterConnect(data::setUpSession);
    try {
        data::applyConnectionText(connection, text);
        connection.open();
    } catch (const dbaccess::DbError& error) {
        // A failed opening must not leave the connection open.
        EXPECT_FALSE(connection.isOpen());
        return error.message();
    }
    return {};
}

} // namespace

// Each text must be refused by applyConnectionText itself, with a message that starts as expected
// and never contains the secret part of the value.
TEST(ConnectionDoor, RefusesTextsThatAreNoConnectionTextsWithoutShowingTheirValues) {
    const QString secret = u"segredo-9"_s;
    const struct {
        const char* name;
        QString text;
        QString message;
    } cases[] = {
        {"NUL byte in the password", textWith(u"PASSWORD"_s, secret + QChar(0) + u"resto"_s),
         u"O parâmetro \"PASSWORD\" do texto de conexão contém caracteres de controle"_s},
        {"tab in the user name", textWith(u"USER NAME"_s, u"R14\t"_s + secret),
         u"O parâmetro \"USER NAME\" do texto de conexão contém caracteres de controle"_s},
        {"byte not UTF-8 in the role password",
         textWith(u"ROLE PASSWORD"_s, QString::fromUtf8(secret.toUtf8() + "\xE9")),
         u"O parâmetro \"ROLE PASSWORD\" do texto de conexão tem bytes que não são texto"_s},
        {"byte not UTF-8 in the database name",
         textWith(u"SERVER NAME"_s, QString::fromUtf8("/tmp/Frigor\xED"
                                                      "fico/" +
                                                      secret.toUtf8())),
         u"O parâmetro \"SERVER NAME\" do texto de conexão tem bytes que não são texto"_s},
        {"text over 64 KiB",
         textWith(u"USER NAME"_s, secret + QString(data::largestConnectionText, u'x')),
         u"O texto de conexão tem mais de 64 KiB"_s},
    };
    // The connection starts on "antes.db", so the check after the catch shows that a refused text
    // leaves the connection's database as it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dbaccess::Connection connection;
        connection.setDatabase(u"antes.db"_s);
        try {
            data::applyConnectionText(connection, c.text);
            ADD_FAILURE() << "taken";
        } catch (const dbaccess::DbError& error) {
            EXPECT_TRUE(error.message().startsWith(c.message)) << error.message().toStdString();
            EXPECT_FALSE(error.message().contains(secret));
        }
        EXPECT_EQ(connection.database(), u"antes.db"_s);
    }
}

// These texts pass the format checks, so applying them succeeds. Whatever opening or session
// set-up then reports is compared, and an empty expected message means the session must open. A
// missing or non-numeric company still opens, while 300 nines overflow.
TEST(ConnectionDoor, MissingKeysAndHugeValuesEndInAClearMessageOrASession) {
    const QString hugePassword(60000, u'p');
    const struct {
        const char* name;
        QString text;
        QString message; // empty: the session opens
    } cases[] = {
        {"no database", textWith(u"SERVER NAME"_s, std::nullopt),
         u"Banco de dados não encontrado: a conexão não informa nenhum"_s},
        {"no user", textWith(u"USER NAME"_s, std::nullopt),
         u"ORA-01017: nome do usuário/senha inválido; logon negado"_s},
        {"no password", textWith(u"PASSWORD"_s, std::nullopt),
         u"ORA-01017: nome do usuário/senha inválido; logon negado"_s},
        {"no role password", textWith(u"ROLE PASSWORD"_s, std::nullopt),
         u"A senha da função ZELTA_USER não foi informada"_s},
        {"no company", textWith(u"DEFAULT COMPANY"_s, std::nullopt), {}},
        {"huge password", textWith(u"PASSWORD"_s, hugePassword),
         u"ORA-01017: nome do usuário/senha inválido; logon negado"_s},
        {"huge database path", textWith(u"SERVER NAME"_s, u"/tmp/"_s + QString(60000, u'd')),
         u"Arquivo do banco de dados não encontrado"_s},
        {"company beyond Oracle's numbers", textWith(u"DEFAULT COMPANY"_s, QString(300, u'9')),
         u"ORA-01426: numeric overflow"_s},
        {"company not a number", textWith(u"DEFAULT COMPANY"_s, u"um"_s), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString message = openingError(c.text);
        EXPECT_TRUE(c.message.isEmpty() ? message.isEmpty() : message.startsWith(c.message))
            << message.toStdString();
        // Neither the demo password nor any part of the 60000-character one may appear in the
        // message.
        EXPECT_FALSE(message.contains(DemoPlantFile::password()));
        EXPECT_FALSE(message.contains(hugePassword.left(20)));
    }
}
