/*
 * Tests the message helpers through hooks. While a MessageHook lives, it records each request's
 * kind, title, text and buttons and gives the answer, and the innermost hook takes the requests. A
 * ModalHook gets the dialog passed to execModal while that dialog is shown. Whatever the callback
 * leaves, execModal ends with the dialog hidden and its result returned.
 */
#include "forms/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>

namespace forms {
namespace {

TEST(Messages, EachKindIsRecordedWithItsCaptionAndButtons) {
    struct Row {
        void (*show)(QWidget*, const QString&);
        MessageKind kind;
        QString title;
    };
    const Row rows[] = {
        {showInformation, MessageKind::Information, QStringLiteral("Informação")},
        {showWarning, MessageKind::Warning, QStringLiteral("Aviso")},
        {showError, MessageKind::Error, QStringLiteral("Erro")},
    };
    // Each helper is called with no parent and must record exactly one request with its own
    // caption and a single Ok button.
    for (const Row& row : rows) {
        MessageHook hook;
        row.show(nullptr, QStringLiteral("Não foi encontrado dados"));
        ASSERT_EQ(hook.requests().size(), 1u);
        const MessageRequest& request = hook.requests().front();
        EXPECT_EQ(request.kind, row.kind);
        EXPECT_EQ(request.title, row.title);
        EXPECT_EQ(request.text, QStringLiteral("Não foi encontrado dados"));
        EXPECT_EQ(request.buttons, MessageButtons::Ok);
    }
}

TEST(Messages, PlainBoxIsTitledWithTheApplicationName) {
    MessageHook hook;
    showPlain(nullptr, QStringLiteral("Data de Abate Final maior do que a Data Abate Inicial !"));
    ASSERT_EQ(hook.requests().size(), 1u);
    EXPECT_EQ(hook.requests().front().kind, MessageKind::Plain);
    EXPECT_EQ(hook.requests().front().title, QApplication::applicationDisplayName());
}

TEST(Messages, ConfirmationFollowsTheAnswer) {
    {
        MessageHook hook;
        EXPECT_TRUE(confirm(nullptr, QStringLiteral("Continuar?")));
        ASSERT_EQ(hook.requests().size(), 1u);
        EXPECT_EQ(hook.requests().front().buttons, MessageButtons::YesNo);
        EXPECT_EQ(hook.requests().front().title, QStringLiteral("Confirmação"));
    }
    MessageHook hook([](const MessageRequest&) { return MessageAnswer::No; });
    EXPECT_FALSE(confirm(nullptr, QStringLiteral("Continuar?")));
}

TEST(Messages, InnermostHookAnswersAndTheOuterResumesAfterIt) {
    MessageHook outer;
    {
        MessageHook inner;
        showWarning(nullptr, QStringLiteral("primeira"));
        EXPECT_EQ(inner.requests().size(), 1u);
    }
    showWarning(nullptr, QStringLiteral("segunda"));
    ASSERT_EQ(outer.requests().size(), 1u);
    EXPECT_EQ(outer.requests().front().text, QStringLiteral("segunda"));
}

TEST(Messages, ModalDialogIsHandedToTheTestAndAnswersItsResult) {
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("F_PesquisaGlobal7"));
    bool visibleWhileHandled = false;
    // The callback sees the dialog visible and accepts it. execModal then returns Accepted and
    // hides the dialog, and the hook lists the dialog by object name.
    ModalHook hook([&](QDialog& shown) {
        visibleWhileHandled = shown.isVisible();
        shown.accept();
    });
    EXPECT_EQ(execModal(dialog), QDialog::Accepted);
    EXPECT_TRUE(visibleWhileHandled);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(hook.dialogs(), std::vector<QString>{QStringLiteral("F_PesquisaGlobal7")});
}

TEST(Messages, ModalDialogLeftOpenIsClosedAsCancelled) {
    QDialog dialog;
    int rejections = 0;
    QObject::connect(&dialog, &QDialog::rejected, [&] { ++rejections; });
    ModalHook hook([](QDialog&) {});
    // The result is preset to Accepted, but a dialog the callback leaves open is rejected:
    // execModal returns Rejected and emits rejected once.
    dialog.setResult(QDialog::Accepted);
    EXPECT_EQ(execModal(dialog), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(rejections, 1);
}

} // namespace
} // namespace forms
