/*
 * Lays out one radio button per item in a grid filled column by column, and reads and sets the
 * chosen item through a button group whose ids are the item indexes.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QStringList& items, int columns, QWidget* parent)
    : QWidget(parent), m_buttons(new QButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Rows per column, rounded up: 5 items in 2 columns give 3 rows, so item 3 lands in row 0 of
    // column 1.
    const int rows = (int(items.size()) + columns - 1) / columns;
    for (int index = 0; index < items.size(); ++index) {
        auto* button = new QRadioButton(items.at(index), this);
        m_buttons->addButton(button, index);
        grid->addWidget(button, index % rows, index / rows);
    }
    // idToggled also fires for the button being unchecked; only the checked one emits, so each
    // change signals once.
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked)
            emit itemIndexChanged(index);
    });
}

int TRadioGroup::itemIndex() const {
    return m_buttons->checkedId();
}

void TRadioGroup::setItemIndex(int index) {
    // An index with no button is ignored and leaves the current choice on.
    if (QAbstractButton* button = m_buttons->button(index))
        button->setChecked(true);
}
