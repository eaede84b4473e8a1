#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace forms {

// Qt's own texts in Brazilian Portuguese while this lives: the buttons of the print, page
// set-up and file dialogs, the standard buttons of message boxes, the edits' context menus.
// The plant's workstations are Portuguese whatever language the machine is set to, so the
// language is fixed here. Made once the Qt application exists. On a machine without Debian's
// translations of Qt (qt6-translations-l10n) Qt keeps its English texts, and says nothing.
//
// Header-only, so that the host and the tools, which do not link the forms, use it too.
class QtTextsInPortuguese {
public:
    QtTextsInPortuguese() {
        if (m_translator.load(QLocale(QLocale::Portuguese, QLocale::Brazil),
                              QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_translator);
    }

private:
    // Destroyed, it takes itself off the application; the translators others installed stay.
    QTranslator m_translator;
};

} // namespace forms
