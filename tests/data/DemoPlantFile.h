#pragma once

#include "data/SessionSetUp.h"
#include "dbaccess/Connection.h"
#include "erpdb/EmbeddedErpDatabase.h"
#include "erpdb/demo/DemoPlant.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

// A tiny demo plant (2 days of 20 head) in a temporary folder, built once per test program,
// with the connection text that reaches it. The passwords are test values.
class DemoPlantFile {
public:
    static const DemoPlantFile& shared() {
        static const DemoPlantFile plant;
        return plant;
    }

    static QString user() { return QStringLiteral("R14DEMO"); }
    static QString password() { return QStringLiteral("login-de-teste-7"); }
    static QString rolePassword() { return QStringLiteral("funcao-de-teste-9"); }
    static QDate firstDay() { return QDate(2026, 3, 2); }
    static int days() { return 2; }

    QString path() const { return m_dir.filePath(QStringLiteral("plant.db")); }

    QString connectionText(const QString& rolePassword = DemoPlantFile::rolePassword(),
                           const QString& company = QStringLiteral("1")) const {
        return QStringLiteral("SERVER NAME=%1\r\nUSER NAME=%2\r\nPASSWORD=%3\r\n"
                              "DEFAULT COMPANY=%4\r\nROLE PASSWORD=%5\r\n")
            .arg(path(), user(), password(), company, rolePassword);
    }

    // Writes the connection text to a file of the plant's folder and returns its path.
    QString writeConnectionFile(const QString& name, const QString& text) const {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot write the connection file");
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(text.toUtf8());
        return file.fileName();
    }

    // A connection to the plant, open and set up as the module's session.
    std::unique_ptr<dbaccess::Connection> connect() const {
        auto connection = std::make_unique<dbaccess::Connection>();
        connection->setDatabase(path());
        connection->setUserName(user());
        connection->setPassword(password());
        connection->setParam(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1"));
        connection->setParam(QStringLiteral("ROLE PASSWORD"), rolePassword());
        connection->setAfterConnect(data::setUpSession);
        connection->open();
        return connection;
    }

private:
    DemoPlantFile() {
        erpdb::installEmbeddedErpDatabase();
        erpdb::DemoOptions options;
        options.path = path();
        options.days = days();
        options.headPerDay = 20;
        options.firstDay = firstDay();
        options.user = user();
        options.password = password();
        options.rolePassword = rolePassword();
        erpdb::generateDemoPlant(options);
    }

    QTemporaryDir m_dir;
};
