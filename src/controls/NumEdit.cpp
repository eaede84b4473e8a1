#include "NumEdit.h"

#include "NumEditRules.h"
#include "NumberText.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// QLineEdit keeps this many pixels between its contents box and its text on either side.
constexpr int lineEditTextMargin = 2;

controls::NumberSeparators separators() {
    return controls::NumberSeparators::fromLocale(QLocale());
}

// Focus that leaves for a menu or another window and comes back is no entry or exit.
bool entersOrLeaves(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

// The character a key types, as the plant's edit receives it: Ctrl+letter gives the control
// characters (Ctrl+C 3, Ctrl+V 22, Ctrl+X 24), Ctrl+Backspace gives 127.
QString typedCharacters(const QKeyEvent* event) {
    const bool control = event->modifiers().testFlag(Qt::ControlModifier) &&
                         !event->modifiers().testFlag(Qt::AltModifier);
    if (event->key() == Qt::Key_Backspace)
        return QString(QChar(control ? 127 : controls::EditCharacter::Backspace));
    if (control && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return QString(QChar(event->key() - Qt::Key_A + 1));
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return QStringLiteral("\r");
    if (event->key() == Qt::Key_Escape)
        return QStringLiteral("\x1b");
    // Other control characters (Delete's 127 on X11) come from keys that edit without typing.
    QString printable = event->text();
    printable.removeIf(
        [](QChar character) { return character.category() == QChar::Other_Control; });
    return printable;
}

} // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Text reaches the edit by typing or pasting only, never dropped in past the key rules.
    setAcceptDrops(false);
}

Qt::Alignment TNumEdit::alignment() const {
    return QLineEdit::alignment() & Qt::AlignHorizontal_Mask;
}

void TNumEdit::setAlignment(Qt::Alignment alignment) {
    if ((alignment & Qt::AlignHorizontal_Mask) == this->alignment())
        return;
    QLineEdit::setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    selectAllIfFocused();
}

void TNumEdit::setDecimals(std::uint8_t decimals) {
    const long double current = value();
    m_decimals = decimals;
    rewriteFixed(current);
}

void TNumEdit::setShowSeparator(bool showSeparator) {
    if (showSeparator == m_showSeparator)
        return;
    m_showSeparator = showSeparator;
    update();
}

void TNumEdit::setZeroEmpty(bool zeroEmpty) {
    const long double current = value();
    m_zeroEmpty = zeroEmpty;
    rewriteFixed(current);
}

long double TNumEdit::value() const {
    return controls::textValue(text(), separators().decimal);
}

void TNumEdit::setValue(long double value) {
    rewriteFixed(value);
}

QString TNumEdit::unfocusedText() const {
    const long double current = value();
    if (m_zeroEmpty && current == 0)
        return QString();
    return controls::fixedText(current, m_decimals, separators(), m_showSeparator);
}

QString TNumEdit::editText(long double value) const {
    if (m_zeroEmpty && value == 0)
        return QString();
    return controls::fixedText(value, m_decimals, separators());
}

void TNumEdit::rewriteFixed(long double value) {
    setText(editText(value));
    selectAllIfFocused();
    update();
}

void TNumEdit::selectAllIfFocused() {
    if (hasFocus())
        selectAll();
}

bool TNumEdit::event(QEvent* event) {
    // The window's shortcuts see a key before the edit does (Ctrl+Z is the preview's zoom),
    // so the edit claims none of them for itself.
    if (event->type() == QEvent::ShortcutOverride)
        return false;
    return QLineEdit::event(event);
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event);
    const QString characters = typedCharacters(event);
    if (characters.isEmpty()) {
        // Keys that type nothing (arrows, Home, End, Delete) edit as usual; a paste by
        // Shift+Insert still may not overflow the box.
        if (event->matches(QKeySequence::Paste))
            insertWithinWidth(QApplication::clipboard()->text());
        else
            QLineEdit::keyPressEvent(event);
        return;
    }
    for (const QChar character : characters)
        typeCharacter(character.unicode());
}

void TNumEdit::typeCharacter(char16_t character) {
    const controls::EditState before{
        text(), hasSelectedText() ? selectionStart() : cursorPosition(), int(selectionLength())};
    const controls::KeyResult result =
        controls::pressKey(before, QChar(character), m_decimals, separators().decimal);
    if (result.outcome == controls::KeyOutcome::Refused)
        QApplication::beep();
    if (result.state != before) {
        if (result.state.text != before.text)
            setText(result.state.text);
        if (result.state.selectionLength > 0)
            setSelection(result.state.caret, result.state.selectionLength);
        else
            setCursorPosition(result.state.caret);
    }
    if (result.outcome != controls::KeyOutcome::Passed)
        return;

    switch (result.key.unicode()) {
    case controls::EditCharacter::Backspace:
        backspace();
        break;
    case controls::EditCharacter::Copy:
        copy();
        break;
    case controls::EditCharacter::Cut:
        cut();
        break;
    case controls::EditCharacter::Paste:
        insertWithinWidth(QApplication::clipboard()->text());
        break;
    default:
        insertWithinWidth(QString(result.key));
    }
}

// The box never scrolls: what would not fit in the visible width is refused.
void TNumEdit::insertWithinWidth(const QString& insertion) {
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    QString candidate = text();
    candidate.replace(start, selectionLength(), insertion);
    if (fitsVisibleWidth(candidate))
        insert(insertion);
    else
        QApplication::beep();
}

bool TNumEdit::fitsVisibleWidth(const QString& text) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    const int visible =
        contents.width() - margins.left() - margins.right() - 2 * lineEditTextMargin;
    // One pixel stays free for the caret after the last character.
    return fontMetrics().horizontalAdvance(text) < visible;
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    if (!entersOrLeaves(event)) {
        QLineEdit::focusInEvent(event);
        return;
    }
    setText(editText(value()));
    QLineEdit::focusInEvent(event);
    emit entered();
    selectAll();
    m_selectAllAfterClick = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_selectAllAfterClick = false;
    if (!entersOrLeaves(event))
        return;
    if (!controls::inRange(value(), m_minValue, m_maxValue)) {
        if (m_onOutOfRange)
            m_onOutOfRange(this);
        else
            QApplication::beep();
        selectAll();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    update();
    emit exited();
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (m_selectAllAfterClick && event->button() == Qt::LeftButton)
        selectAll();
    m_selectAllAfterClick = false;
}

int TNumEdit::ownLeftMargin() const {
    // A framed edit counts one pixel of its border, as the plant's edit does.
    return (hasFrame() ? 1 : 0) + lineEditTextMargin + textMargins().left();
}

void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect box = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    painter.fillRect(box, palette().brush(QPalette::Base));
    painter.setClipRect(box);
    painter.setFont(font());
    painter.setPen(isEnabled() ? palette().color(QPalette::Text)
                               : palette().color(QPalette::Disabled, QPalette::Text));

    const QString shown = unfocusedText();
    const QFontMetrics metrics = fontMetrics();
    const int left = controls::textLeft(alignment(), box.left(), box.left() + box.width(),
                                        metrics.horizontalAdvance(shown), ownLeftMargin());
    // Vertically where QLineEdit puts its own text, so the value does not jump when the
    // focus comes or goes.
    const int top = box.top() + (box.height() - metrics.height() + 1) / 2;
    painter.drawText(left, top + metrics.ascent(), shown);
}
