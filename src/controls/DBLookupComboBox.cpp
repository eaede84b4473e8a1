/*
 * Fills the list from the dataset's table, one item per row with the list field as text and the
 * key field as item data. Item positions equal table rows, which is what lets the picked index
 * serve as the dataset's record number.
 */
#include "DBLookupComboBox.h"

#include "dbaccess/DataSet.h"

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, &TDBLookupComboBox::followCurrentRow);
}

void TDBLookupComboBox::setListSource(dbaccess::DataSet* dataSet, const QString& keyField,
                                      const QString& listField) {
    m_dataSet = dataSet;
    m_keyField = keyField;
    m_listField = listField;
    refresh();
}

void TDBLookupComboBox::refresh() {
    // Blocked signals keep the first added item, which becomes current, from moving the dataset to
    // row 0.
    const QSignalBlocker quiet(this);
    clear();
    if (!m_dataSet || !m_dataSet->isActive())
        return;
    const int key = m_dataSet->fieldByName(m_keyField).index();
    const int list = m_dataSet->fieldByName(m_listField).index();
    const dbaccess::Table& rows = m_dataSet->table();
    for (int row = 0; row < rows.rowCount(); ++row)
        addItem(rows.value(row, list).toString(), rows.value(row, key));
    setCurrentIndex(-1);
}

QVariant TDBLookupComboBox::keyValue() const {
    return currentIndex() < 0 ? QVariant() : currentData();
}

void TDBLookupComboBox::setKeyValue(const QVariant& key) {
    setCurrentIndex(key.isNull() ? -1 : findData(key));
    // The dataset follows even when the index was already current and so no signal came.
    followCurrentRow(currentIndex());
}

void TDBLookupComboBox::followCurrentRow(int index) {
    if (m_dataSet && m_dataSet->isActive() && index >= 0 && index < m_dataSet->recordCount())
        m_dataSet->setRecNo(index);
}
