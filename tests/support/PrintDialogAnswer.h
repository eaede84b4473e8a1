#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

// While alive, answers the next print dialog as the user who prints to a file: the file
// entry of the printer list (always its last), the file's name, the pages, and the dialog's OK.
// Then `afterwards` runs, before the print goes out. A dialog it cannot answer is closed, so
// the test fails instead of waiting for a user.
class PrintDialogAnswer {
public:
    enum Pages { AllPages, CurrentPage };

    explicit PrintDialogAnswer(const QString& file, std::function<void()> afterwards = {},
                               Pages pages = AllPages)
        : m_afterwards(std::move(afterwards)), m_pages(pages) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, file] { answer(file); });
        m_timer.start(10);
    }

    bool answered() const { return m_answered; }

private:
    void answer(const QString& file) {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        m_timer.stop();
        if (!fillIn(*dialog, file)) {
            dialog->reject();
            return;
        }
        m_answered = true;
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        if (m_afterwards)
            m_afterwards();
    }

    bool fillIn(QPrintDialog& dialog, const QString& file) const {
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        EXPECT_NE(printers, nullptr);
        if (!printers)
            return false;
        printers->setCurrentIndex(printers->count() - 1);
        auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        EXPECT_TRUE(fileName && fileName->isEnabled());
        if (!fileName || !fileName->isEnabled())
            return false;
        fileName->setText(file);
        if (m_pages == AllPages)
            return true;
        auto* current = dialog.findChild<QRadioButton*>(QStringLiteral("printCurrentPage"));
        EXPECT_TRUE(current && current->isEnabled());
        if (!current || !current->isEnabled())
            return false;
        current->setChecked(true);
        return true;
    }

    std::function<void()> m_afterwards;
    Pages m_pages;
    QTimer m_timer;
    bool m_answered = false;
};

} // namespace testsupport
