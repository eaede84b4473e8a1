#pragma once

#include "TextElement.h"

#include <QStringList>

namespace reportengine {

// Text of many lines: its own lines or, with a data field, the field's text. Long lines
// wrap inside the width; with stretching on, the memo grows downwards with its text and
// makes its band taller.
class Memo : public TextElement {
public:
    explicit Memo(QString name) : TextElement(Kind::Memo, std::move(name)) {}

    const QStringList& lines() const { return m_lines; }
    void setLines(const QStringList& lines) { m_lines = lines; }
    const QString& dataField() const { return m_dataField; }
    void setDataField(const QString& field) { m_dataField = field; }

    WordWrap wordWrap() const { return m_wordWrap; }
    void setWordWrap(WordWrap wrap) { m_wordWrap = wrap; }
    bool stretches() const { return m_stretch; }
    void setStretches(bool stretch) { m_stretch = stretch; }

private:
    QStringList m_lines;
    QString m_dataField;
    WordWrap m_wordWrap = WordWrap::AtWords;
    bool m_stretch = false;
};

} // namespace reportengine
