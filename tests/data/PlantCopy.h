/*
 * Gives a test its own writable copy of the shared demo plant, in a fresh temporary folder. Its
 * connection text matches DemoPlantFile's but points at the copy. execute and setLogo each open
 * the copy directly through erpdb, so they change it outside any module connection. They rely on
 * the constructor having copied the file.
 */
#pragma once

#include "DemoPlantFile.h"
#include "erpdb/ErpDatabase.h"
#include "erpdb/Statement.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

// A private copy of the shared demo plant that a test may change (logos, configuration row)
// without disturbing the other tests.
class PlantCopy {
public:
    PlantCopy() {
        // The destination folder is new, so the copy fails only when the file cannot be read or
        // written, and then the constructor throws.
        if (!QFile::copy(DemoPlantFile::shared().path(), path()))
            throw std::runtime_error("cannot copy the demo plant");
    }

    QString path() const { return m_dir.filePath(QStringLiteral("plant-copy.db")); }

    QString connectionText(const QString& company = QStringLiteral("1")) const {
        return QStringLiteral("SERVER NAME=%1\r\nUSER NAME=%2\r\nPASSWORD=%3\r\n"
                              "DEFAULT COMPANY=%4\r\nROLE PASSWORD=%5\r\n")
            .arg(path(), DemoPlantFile::user(), DemoPlantFile::password(), company,
                 DemoPlantFile::rolePassword());
    }

    void execute(const char* sql) const {
        const erpdb::ErpDatabase db = erpdb::ErpDatabase::open(path());
        erpdb::execute(db.handle(), sql);
    }

    void setLogo(int company, const QByteArray& logo) const {
        const erpdb::ErpDatabase db = erpdb::ErpDatabase::open(path());
        erpdb::Statement update(db.handle(), "UPDATE \"ZELTA_FIS.EMPRESA\" SET LOGOTIPO = ?1 "
                                             "WHERE CODIGO_EMPRESA = ?2");
        update.bind(1, logo);
        update.bind(2, qint64(company));
        update.step();
    }

private:
    QTemporaryDir m_dir;
};
