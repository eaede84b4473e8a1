// Qt's own texts in the module's windows (the print dialog, the edits' context menus) are
// Brazilian Portuguese from the module's load to its unload, whatever language the workstation
// is set to; a host's own translations are left as they were.

#include "data/DemoPlantFile.h"
#include "module/core/LoadedModule.h"
#include "reports/U_RMapeamentoExpedicaoQuartosV8.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// A workstation set to English: the module's texts must not follow it.
class EnglishWorkstation {
public:
    EnglishWorkstation() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishWorkstation() { QLocale::setDefault(m_before); }
    EnglishWorkstation(const EnglishWorkstation&) = delete;
    EnglishWorkstation& operator=(const EnglishWorkstation&) = delete;

private:
    QLocale m_before;
};

// Texts joined, so that a failure reads as the words the user sees.
std::string joined(const QStringList& texts) {
    return texts.join(u" | "_s).toStdString();
}

std::string buttonTexts(const QDialogButtonBox& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.buttons())
        texts << button->text();
    return joined(texts);
}

// The entries of an edit's own context menu, without their shortcuts.
std::string contextMenuTexts(QLineEdit& edit) {
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    return joined(texts);
}

const std::string portugueseEditMenu =
    "&Desfazer | &Refazer | Recor&tar | &Copiar | C&olar | Excluir | Selecionar tudo";
const std::string englishEditMenu = "&Undo | &Redo | Cu&t | &Copy | &Paste | Delete | Select All";

// A host's translator of its own screens.
class HostTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (QByteArrayView(context) == "ERP" && QByteArrayView(sourceText) == "Reports")
            return u"Relatórios do ERP"_s;
        return {};
    }
    bool isEmpty() const override { return false; }
};

std::string hostText() {
    return QCoreApplication::translate("ERP", "Reports").toStdString();
}

TEST(ModuleQtTexts, TheReportWindowsPrintDialogAndItsEditsMenusAreInPortuguese) {
    const EnglishWorkstation english;
    boundary::LoadedModule module;
    module.syncDatabase(DemoPlantFile::shared().connectionText().toLocal8Bit().constData());
    module.openReport(false);
    const QPointer<TF_RMapeamentoExpedicaoQuartosV8> window =
        F_RMapeamentoExpedicaoQuartosV8.data();
    ASSERT_TRUE(window);

    QPrintDialog& dialog = *window->PrintDialog1;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Imprimir");
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttonTexts(*buttons), "&Imprimir | Cancelar | &Opções >>");
    const auto* properties = dialog.findChild<QPushButton*>(u"properties"_s);
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->text().toStdString(), "P&ropriedades");

    EXPECT_EQ(contextMenuTexts(*window->EdtSIF), portugueseEditMenu);
    module.exit();
}

TEST(ModuleQtTexts, AHostsOwnTranslationsStayAndTheModulesGoAtUnload) {
    const EnglishWorkstation english;
    int argc = 1;
    char name[] = "host";
    char* argv[] = {name, nullptr};
    QApplication host(argc, argv);
    HostTranslator hostTranslator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&hostTranslator));
    QLineEdit edit;
    {
        const boundary::LoadedModule module;
        EXPECT_EQ(contextMenuTexts(edit), portugueseEditMenu);
        EXPECT_EQ(hostText(), "Relatórios do ERP");
    }
    EXPECT_EQ(contextMenuTexts(edit), englishEditMenu);
    EXPECT_EQ(hostText(), "Relatórios do ERP");
}

} // namespace
