#pragma once

#include <QWidget>

class QButtonGroup;

// A set of exclusive choices laid out in columns, one stop in the window's focus order:
// Tab and Enter reach the choice that is on, the arrow keys move between choices.
class TRadioGroup : public QWidget {
    Q_OBJECT
public:
    TRadioGroup(const QStringList& items, int columns, QWidget* parent = nullptr);

    // The choice that is on, counted from 0; -1 for none.
    int itemIndex() const;
    void setItemIndex(int index);

signals:
    void itemIndexChanged(int index);

private:
    QButtonGroup* m_buttons;
};
