#pragma once

#include <QString>
#include <QTemporaryFile>

namespace reportengine {

// A file written beside its final name (under a short hidden temporary name in the same
// folder) and put in place only once complete, so that a failure leaves no partial file and an
// earlier file of that name untouched. Only a regular file is ever replaced: a folder, a
// device or a pipe of that name is refused, never overwritten.
// Why the file cannot be written is told in the user's words, ready for a message.
class FileInWriting {
public:
    explicit FileInWriting(const QString& path);

    // Empty while the file can be written; otherwise why not.
    const QString& failure() const { return m_failure; }
    QString temporaryPath() const { return m_temporary.fileName(); }

    // Gives the file its final name with the permissions of the file it replaces, or, for a
    // new one, readable as any new file of the user's would be (a temporary file is made
    // readable by its owner only). False, with failure() saying why, when the file cannot be
    // written or put in place.
    bool putInPlace();

private:
    QString m_path;
    QTemporaryFile m_temporary;
    QString m_failure;
};

} // namespace reportengine
