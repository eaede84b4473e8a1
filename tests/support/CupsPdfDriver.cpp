#include "CupsPdfDriver.h"

#include <QFile>
#include <utility>

namespace testsupport {

namespace {

const QString packagedDriver = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

// A PPD option whose default cups-pdf takes as the setting of that name. A PPD default keeps
// only what comes before a "/" (the rest is its label), so no value can be an absolute path.
QByteArray setting(const char* name, const QString& value) {
    const QByteArray option(name);
    const QByteArray choice = value.toUtf8();
    return "\n*OpenUI *" + option + "/" + option + ": PickOne\n*Default" + option + ": " + choice +
           "\n*" + option + " " + choice + "/" + choice + ": \"\"\n*CloseUI: *" + option + "\n";
}

} // namespace

QString writeCupsPdfDriver(const QString& ppd, const CupsPdfFolders& folders) {
    QFile packaged(packagedDriver);
    if (!packaged.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2 (printer-driver-cups-pdf is installed by "
                              "scripts/install-deps.sh)")
            .arg(packagedDriver, packaged.errorString());
    QByteArray driver = packaged.readAll();
    for (const auto& [name, value] :
         {std::pair{"Out", folders.output}, std::pair{"AnonDirName", folders.output},
          std::pair{"Spool", folders.spool}, std::pair{"GSTmp", folders.spool},
          std::pair{"Log", folders.log}})
        driver += setting(name, value);
    QFile written(ppd);
    if (!written.open(QIODevice::WriteOnly) || written.write(driver) != driver.size())
        return QStringLiteral("%1: %2").arg(ppd, written.errorString());
    return {};
}

} // namespace testsupport
