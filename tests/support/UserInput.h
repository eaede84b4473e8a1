#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace testsupport {

// A user's double click: a press and release, then the second press that the window system
// reports as a double click, and its release.
inline void doubleClick(QWidget* widget, QPoint position) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
}

// Types text as a user does, accented letters included (Qt's key codes for Latin-1 letters
// are their upper-case code points).
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

} // namespace testsupport
