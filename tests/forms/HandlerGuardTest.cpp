/*
 * Tests the handler guard. runGuarded runs a handler and turns any failure into one error box,
 * recorded by MessageHook, while a silent abort shows nothing. guarded wraps a slot that keeps
 * working after a failure and gets the signal's arguments. captureHandlerFailure, while its body
 * runs, keeps the first failure of a window or its children instead of showing it.
 */
#include "forms/HandlerGuard.h"
#include "forms/Messages.h"
#include "forms/SilentAbort.h"

#include "dbaccess/DbError.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace forms {
namespace {

TEST(HandlerGuard, EachFailureEndsInOneErrorBoxAndASilentAbortInNone) {
    struct Row {
        const char* name;
        std::function<void()> handler;
        std::vector<QString> shown;
    };
    // Every row must leave runGuarded without an exception, and each request must be an Error. A
    // std::runtime_error's what() is read as UTF-8, so the accented text comes back intact. A
    // thrown int shows "Erro desconhecido.".
    const Row rows[] = {
        {"completes", [] {}, {}},
        {"silent abort", [] { abortSilently(); }, {}},
        {"database error",
         [] { throw dbaccess::DbError(QStringLiteral("ORA-00942: tabela ou visão não existe")); },
         {QStringLiteral("ORA-00942: tabela ou visão não existe")}},
        {"standard exception read as UTF-8",
         [] { throw std::runtime_error("Conversão inválida de \"\" para inteiro"); },
         {QStringLiteral("Conversão inválida de \"\" para inteiro")}},
        {"anything else", [] { throw 42; }, {QStringLiteral("Erro desconhecido.")}},
    };
    for (const Row& row : rows) {
        MessageHook hook;
        QWidget window;
        EXPECT_NO_THROW(runGuarded(&window, row.handler)) << row.name;
        std::vector<QString> shown;
        for (const MessageRequest& request : hook.requests()) {
            EXPECT_EQ(request.kind, MessageKind::Error) << row.name;
            shown.push_back(request.text);
        }
        EXPECT_EQ(shown, row.shown) << row.name;
    }
}

TEST(HandlerGuard, ClickedButtonRunsAgainAfterAFailure) {
    MessageHook hook;
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("&Visualiza"), &window);
    int runs = 0;
    // Only the first click throws, so two runs and one box show that the connection survives a
    // failure.
    QObject::connect(button, &QPushButton::clicked, button, guarded(&window, [&] {
                         if (++runs == 1)
                             throw dbaccess::DbError(QStringLiteral("ORA-01017"));
                     }));
    window.show();
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(hook.requests().size(), 1u);
    EXPECT_EQ(hook.requests().front().text, QStringLiteral("ORA-01017"));
}

TEST(HandlerGuard, HandlerReceivesTheSignalArguments) {
    MessageHook hook;
    QLineEdit edit;
    QString seen;
    QObject::connect(&edit, &QLineEdit::textChanged, &edit,
                     guarded(&edit, [&](const QString& text) { seen = text; }));
    edit.show();
    // Typing "12" emits textChanged twice, and the last text the handler sees is "12".
    QTest::keyClicks(&edit, QStringLiteral("12"));
    EXPECT_EQ(seen, QStringLiteral("12"));
    EXPECT_TRUE(hook.requests().empty());
}

TEST(HandlerGuard, WindowDestroyedByItsHandlerStillGetsItsFailureShown) {
    MessageHook hook;
    auto* window = new QWidget;
    // The handler deletes its own window and then throws, and the box must still be shown.
    runGuarded(window, [&] {
        delete window;
        throw std::runtime_error("falhou");
    });
    ASSERT_EQ(hook.requests().size(), 1u);
    EXPECT_EQ(hook.requests().front().text, QStringLiteral("falhou"));
}

TEST(HandlerGuard, CaptureTakesTheFirstFailureOfItsWindowOnly) {
    MessageHook hook;
    QWidget window;
    auto* field = new QLineEdit(&window);
    QWidget otherWindow;
    // field is a child of window, so its failure is captured. The later silent abort on window
    // does not replace it. otherWindow is outside the capture, so its failure is shown as a box.
    const std::exception_ptr failure = captureHandlerFailure(&window, [&] {
        runGuarded(field, [] { throw std::runtime_error("primeira"); });
        runGuarded(&window, [] { abortSilently(); });
        runGuarded(&otherWindow, [] { throw std::runtime_error("outra janela"); });
    });
    ASSERT_TRUE(failure);
    try {
        std::rethrow_exception(failure);
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "primeira");
    }
    ASSERT_EQ(hook.requests().size(), 1u);
    EXPECT_EQ(hook.requests().front().text, QStringLiteral("outra janela"));
    // Once the capture is over, the window's failures are shown again.
    runGuarded(field, [] { throw std::runtime_error("depois"); });
    EXPECT_EQ(hook.requests().size(), 2u);
}

} // namespace
} // namespace forms
