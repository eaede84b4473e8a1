#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

// How the fuzz targets read the fuzzer's bytes: text as UTF-8 (bytes that are not valid UTF-8
// become replacement characters, as a file read by the tools would), and lists of texts
// separated by NUL bytes, the way a command line reaches a program.
namespace fuzz {

inline QByteArray bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline QString text(const QByteArray& bytes) {
    return QString::fromUtf8(bytes);
}

inline QStringList texts(const QByteArray& bytes) {
    QStringList list;
    for (const QByteArray& part : bytes.split('\0'))
        list.append(QString::fromUtf8(part));
    return list;
}

} // namespace fuzz
