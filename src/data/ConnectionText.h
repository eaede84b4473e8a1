#pragma once

#include <QString>
#include <QStringList>

namespace data {

// The connection-parameter text the host hands over: "KEY=value" lines ending in CR LF, CR or
// LF. A key is the text before the first '=' of a line, compared without regard to case but
// with its blanks; the first matching line wins; a key that is absent reads as empty.
class ConnectionText {
public:
    explicit ConnectionText(const QString& text);

    QString value(const QString& key) const;

private:
    QStringList m_lines;
};

} // namespace data
