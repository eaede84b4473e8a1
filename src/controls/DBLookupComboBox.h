#pragma once

#include <QComboBox>
#include <QVariant>

namespace dbaccess {
class DataSet;
}

// A drop-down list over the rows of an open dataset: it shows one field of each row (the
// list field) and stands for another (the key field). The dataset's current row follows the
// row picked, so code that reads the dataset reads the line the user sees.
class TDBLookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TDBLookupComboBox(QWidget* parent = nullptr);

    void setListSource(dbaccess::DataSet* dataSet, const QString& keyField,
                       const QString& listField);
    // Reads the rows again, after the dataset was opened.
    void refresh();

    // The key of the row picked; null while none is.
    QVariant keyValue() const;
    // Picks the first row whose key equals `key`; none when no row has it.
    void setKeyValue(const QVariant& key);

private:
    void followCurrentRow(int index);

    dbaccess::DataSet* m_dataSet = nullptr;
    QString m_keyField;
    QString m_listField;
};
