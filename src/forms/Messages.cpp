/*
 * Shows the program's message boxes and modal dialogs, or routes them to hooks. Each hook makes
 * itself the innermost in its constructor and restores the one before in its destructor, so hooks
 * must end in the reverse order of their making. showMessage builds the request's title with
 * messageTitle, then either gives the request to the innermost MessageHook or shows a real box
 * through showBox. execModal does the same with ModalHook. The show and confirm wrappers only fix
 * the kind and the buttons.
 */
#include "Messages.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace forms {

namespace {

// The innermost live hooks; windows run on the user-interface thread only.
MessageHook* messageHook = nullptr;
ModalHook* modalHook = nullptr;

// Plain leaves the switch and gets no icon.
QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer showBox(QWidget* parent, const MessageRequest& request) {
    QMessageBox box(iconOf(request.kind), request.title, request.text, QMessageBox::NoButton,
                    parent);
    // A box with only OK answers Ok however it was closed.
    if (request.buttons == MessageButtons::Ok) {
        box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        box.exec();
        return MessageAnswer::Ok;
    }
    QPushButton* yes = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Anything but a click on Yes, whether Esc (which presses No) or closing the box, makes
    // clickedButton differ from yes, and the answer is No.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
}

} // namespace

QString messageTitle(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return QStringLiteral("Informação");
    case MessageKind::Warning:
        return QStringLiteral("Aviso");
    case MessageKind::Error:
        return QStringLiteral("Erro");
    case MessageKind::Confirmation:
        return QStringLiteral("Confirmação");
    case MessageKind::Plain:
        break;
    }
    // A plain box has no caption of its own, so it takes the application's display name.
    return QApplication::applicationDisplayName();
}

MessageAnswer showMessage(QWidget* parent, MessageKind kind, const QString& text,
                          MessageButtons buttons) {
    const MessageRequest request{kind, messageTitle(kind), text, buttons};
    // While a hook lives, parent is ignored and nothing appears on screen.
    if (messageHook)
        return messageHook->answer(request);
    return showBox(parent, request);
}

void showPlain(QWidget* parent, const QString& text) {
    showMessage(parent, MessageKind::Plain, text);
}

void showInformation(QWidget* parent, const QString& text) {
    showMessage(parent, MessageKind::Information, text);
}

void showWarning(QWidget* parent, const QString& text) {
    showMessage(parent, MessageKind::Warning, text);
}

void showError(QWidget* parent, const QString& text) {
    showMessage(parent, MessageKind::Error, text);
}

bool confirm(QWidget* parent, const QString& text) {
    return showMessage(parent, MessageKind::Confirmation, text, MessageButtons::YesNo) ==
           MessageAnswer::Yes;
}

int execModal(QDialog& dialog) {
    if (modalHook)
        return modalHook->run(dialog);
    return dialog.exec();
}

ModalHook* activeModalHook() {
    return modalHook;
}

MessageHook::MessageHook(Answerer answerer)
    : m_answerer(std::move(answerer)), m_outer(messageHook) {
    messageHook = this;
}

MessageHook::~MessageHook() {
    messageHook = m_outer;
}

MessageAnswer MessageHook::answer(const MessageRequest& request) {
    // Every request is recorded, even when an answerer decides the reply.
    m_requests.push_back(request);
    if (m_answerer)
        return m_answerer(request);
    return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

ModalHook::ModalHook(Handler handler) : m_handler(std::move(handler)), m_outer(modalHook) {
    modalHook = this;
}

ModalHook::~ModalHook() {
    modalHook = m_outer;
}

int ModalHook::run(QDialog& dialog) {
    // The name is recorded before the handler runs, so a dialog whose handler throws still appears
    // in dialogs().
    m_dialogs.push_back(dialog.objectName());
    // Set first, so a dialog the handler only hides, without accept or reject, answers Rejected
    // rather than some earlier result.
    dialog.setResult(QDialog::Rejected);
    // Shown but never exec'd: the handler acts on a visible dialog and control comes back here
    // without a nested event loop.
    dialog.show();
    if (m_handler)
        m_handler(dialog);
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

} // namespace forms
