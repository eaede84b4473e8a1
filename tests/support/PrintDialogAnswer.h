#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

// While alive, answers the next print dialog as the user who prints to a file: the file
// entry of the printer list (always its last), the file's name, and the dialog's OK. Then
// `afterwards` runs, before the print goes out.
class PrintDialogAnswer {
public:
    explicit PrintDialogAnswer(const QString& file, std::function<void()> afterwards = {})
        : m_afterwards(std::move(afterwards)) {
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
        m_answered = true;
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->count() - 1);
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(fileName, nullptr);
        ASSERT_TRUE(fileName->isEnabled());
        fileName->setText(file);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        if (m_afterwards)
            m_afterwards();
    }

    std::function<void()> m_afterwards;
    QTimer m_timer;
    bool m_answered = false;
};

} // namespace testsupport
