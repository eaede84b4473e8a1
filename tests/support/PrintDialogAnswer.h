#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

// While alive, answers the next print dialog as the user who prints to a file: the file
// entry of the printer list (always its last), the file's name, the pages, and the dialog's OK.
// Then `afterwards` runs, before the print goes out. Or as the user who prints on a queue of
// the print server: that printer of the list, the copies and the pages. A dialog it cannot
// answer is closed, so the test fails instead of waiting for a user.
class PrintDialogAnswer {
public:
    enum Pages { AllPages, CurrentPage, PageRange };

    struct OnQueue {
        QString queue;
        int copies = 1;
        Pages pages = AllPages;
        int from = 0; // the range of PageRange
        int to = 0;
    };

    explicit PrintDialogAnswer(const QString& file, std::function<void()> afterwards = {},
                               Pages pages = AllPages)
        : m_afterwards(std::move(afterwards)), m_pages(pages) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, file] {
            answer([this, file](QPrintDialog& dialog) { return fillIn(dialog, file); });
        });
        m_timer.start(10);
    }

    explicit PrintDialogAnswer(const OnQueue& choice) : m_pages(choice.pages) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, choice] {
            answer([this, choice](QPrintDialog& dialog) { return fillIn(dialog, choice); });
        });
        m_timer.start(10);
    }

    bool answered() const { return m_answered; }

private:
    void answer(const std::function<bool(QPrintDialog&)>& fillIn) {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        m_timer.stop();
        if (!fillIn(*dialog)) {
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
        return chooseCurrentPageIfAsked(dialog);
    }

    bool fillIn(QPrintDialog& dialog, const OnQueue& choice) const {
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        const int queue = printers ? printers->findText(choice.queue) : -1;
        EXPECT_GE(queue, 0) << "no " << choice.queue.toStdString() << " in the printer list";
        if (queue < 0)
            return false;
        printers->setCurrentIndex(queue);
        auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
        EXPECT_TRUE(copies && copies->isEnabled());
        if (!copies || !copies->isEnabled())
            return false;
        copies->setValue(choice.copies);
        if (choice.pages != PageRange)
            return chooseCurrentPageIfAsked(dialog);
        auto* range = dialog.findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* from = dialog.findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dialog.findChild<QSpinBox*>(QStringLiteral("to"));
        EXPECT_TRUE(range && from && to && range->isEnabled());
        if (!range || !from || !to || !range->isEnabled())
            return false;
        range->setChecked(true);
        to->setValue(choice.to);
        from->setValue(choice.from);
        return true;
    }

    // The page on screen when that was asked for; every page is the dialog's own choice.
    bool chooseCurrentPageIfAsked(QPrintDialog& dialog) const {
        if (m_pages != CurrentPage)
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
