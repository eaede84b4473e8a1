#pragma once

#include <QString>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

namespace forms {

// The boxes the windows show. Plain is the box without an icon, titled with the
// application's name; the others carry their icon and a Portuguese caption.
enum class MessageKind { Plain, Information, Warning, Error, Confirmation };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    MessageKind kind = MessageKind::Plain;
    QString title;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
};

QString messageTitle(MessageKind kind);

// Shows the box modally over parent and answers the button pressed; closing a Yes/No box
// without choosing answers No.
MessageAnswer showMessage(QWidget* parent, MessageKind kind, const QString& text,
                          MessageButtons buttons = MessageButtons::Ok);
void showPlain(QWidget* parent, const QString& text);
void showInformation(QWidget* parent, const QString& text);
void showWarning(QWidget* parent, const QString& text);
void showError(QWidget* parent, const QString& text);
// Yes/No question; true when the user answers Yes.
bool confirm(QWidget* parent, const QString& text);

// Runs a dialog modally, as QDialog::exec does, and answers its result code.
int execModal(QDialog& dialog);

class ModalHook;
// The innermost live ModalHook; null when dialogs are shown to the user.
ModalHook* activeModalHook();

// While alive, message boxes are not shown: each request is recorded and answered by the
// hook's answerer (by default the first button: Ok, or Yes for a question), for a run with
// nobody at the screen (a test, a report made without a desktop). Hooks nest; the innermost
// answers.
class MessageHook {
public:
    using Answerer = std::function<MessageAnswer(const MessageRequest&)>;

    explicit MessageHook(Answerer answerer = {});
    ~MessageHook();
    MessageHook(const MessageHook&) = delete;
    MessageHook& operator=(const MessageHook&) = delete;

    const std::vector<MessageRequest>& requests() const { return m_requests; }
    MessageAnswer answer(const MessageRequest& request);

private:
    Answerer m_answerer;
    std::vector<MessageRequest> m_requests;
    MessageHook* m_outer;
};

// While alive, modal dialogs do not block: the dialog is shown, handed to the hook's
// handler, which acts on it as a user would (accept, reject, type, click), and its result
// is returned. A dialog the handler leaves open is closed as by its close box (rejected).
class ModalHook {
public:
    using Handler = std::function<void(QDialog&)>;

    explicit ModalHook(Handler handler);
    ~ModalHook();
    ModalHook(const ModalHook&) = delete;
    ModalHook& operator=(const ModalHook&) = delete;

    // Object names of the dialogs run so far, in order.
    const std::vector<QString>& dialogs() const { return m_dialogs; }
    int run(QDialog& dialog);

private:
    Handler m_handler;
    std::vector<QString> m_dialogs;
    ModalHook* m_outer;
};

} // namespace forms
