#pragma once

#include <QLineEdit>
#include <cstdint>
#include <functional>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

// A single-line edit for one number. With the focus the user edits plain digits with a fixed
// number of decimals; without it the value shows with thousands separators, aligned left,
// right or centred. The value is never stored: it is always read back from the text.
//
// Values are long double: the plant's edit works in extended precision, and on x86-64 the
// compiler's long double is that same 80-bit format, so the 20 significant digits of the
// formats and the typed digits read back the same as on the plant's machines.
class TNumEdit : public QLineEdit {
    Q_OBJECT

public:
    using OutOfRangeHandler = std::function<void(TNumEdit* sender)>;

    explicit TNumEdit(QWidget* parent = nullptr);

    // Horizontal placement only: Qt::AlignLeft, Qt::AlignRight (the default) or
    // Qt::AlignHCenter. Replaces QLineEdit's setter so that a focused edit keeps its text
    // selected when the alignment changes.
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);

    std::uint8_t decimals() const { return m_decimals; }
    void setDecimals(std::uint8_t decimals);

    long double maxValue() const { return m_maxValue; }
    void setMaxValue(long double maxValue) { m_maxValue = maxValue; }
    long double minValue() const { return m_minValue; }
    void setMinValue(long double minValue) { m_minValue = minValue; }

    bool showSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool showSeparator);

    // A code field shows nothing while its value is 0, with or without the focus: 0 stands
    // for "no filter", and the user types over an empty box.
    bool zeroEmpty() const { return m_zeroEmpty; }
    void setZeroEmpty(bool zeroEmpty);

    long double value() const;
    void setValue(long double value);

    // Called when leaving the edit with a value outside [minValue, maxValue]; without a
    // handler the edit beeps. Either way the focus comes back.
    void setOnOutOfRange(OutOfRangeHandler handler) { m_onOutOfRange = std::move(handler); }

    // The text painted while the edit does not have the focus.
    QString unfocusedText() const;

signals:
    // The edit gained the focus, also when the range check brought it back; its text has just
    // been rewritten in the fixed format.
    void entered();
    // The edit lost the focus with a value that passed the range check.
    void exited();
    // A key went down, before the edit handles it.
    void keyDown(QKeyEvent* event);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void typeCharacter(char16_t character);
    void insertWithinWidth(const QString& insertion);
    bool fitsVisibleWidth(const QString& text) const;
    void rewriteFixed(long double value);
    QString editText(long double value) const;
    void selectAllIfFocused();
    int ownLeftMargin() const;

    std::uint8_t m_decimals = 2;
    long double m_maxValue = 0;
    long double m_minValue = 0;
    bool m_showSeparator = true;
    bool m_zeroEmpty = false;
    OutOfRangeHandler m_onOutOfRange;
    // A left click that brings the focus selects all once the click itself is handled.
    bool m_selectAllAfterClick = false;
};
