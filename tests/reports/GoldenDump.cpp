/*
 * Compares a list of dump lines with a text file under the source tree, or writes that file when
 * R14_UPDATE_GOLDEN is 1. The result is a gtest AssertionResult, and on a mismatch it lists the
 * first differing lines.
 */
#include "GoldenDump.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>

namespace {

QString goldenPath(const QString& name) {
    // R14_SOURCE_DIR must be a string macro set at build time; it is joined to the literal by
    // string concatenation.
    return QStringLiteral(R14_SOURCE_DIR "/tests/reports/golden/") + name + QStringLiteral(".txt");
}

bool updating() {
    // Only the exact value 1 turns on writing; any other value, or none, compares.
    return qEnvironmentVariable("R14_UPDATE_GOLDEN") == QLatin1String("1");
}

} // namespace

testing::AssertionResult matchesGolden(const QStringList& dump, const QString& name) {
    QFile file(goldenPath(name));
    if (updating()) {
        // The golden directory is created, so the first file of a new report can be written.
        QDir().mkpath(QFileInfo(file).path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return testing::AssertionFailure() << "cannot write " << file.fileName().toStdString();
        // Lines are joined with newlines and end with one, which the read below expects and
        // strips.
        QTextStream(&file) << dump.join(u'\n') << u'\n';
        return testing::AssertionSuccess();
    }
    if (!file.open(QIODevice::ReadOnly))
        return testing::AssertionFailure()
               << "no golden " << file.fileName().toStdString()
               << " (run with R14_UPDATE_GOLDEN=1 to write it, then check it by eye)";
    QStringList expected = QString::fromUtf8(file.readAll()).split(u'\n');
    // The final newline leaves an empty last entry after the split; removing it makes a file of
    // three lines compare with a dump of three.
    if (!expected.isEmpty() && expected.constLast().isEmpty())
        expected.removeLast();
    if (dump == expected)
        return testing::AssertionSuccess();

    auto failure = testing::AssertionFailure();
    failure << name.toStdString() << ": " << expected.size() << " lines expected, " << dump.size()
            << " printed\n";
    int shown = 0;
    const qsizetype lines = std::max(dump.size(), expected.size());
    // At most 12 differing lines are listed, numbered from 1; a line that exists on only one side
    // shows "(nothing)" on the other.
    for (qsizetype i = 0; i < lines && shown < 12; ++i) {
        const QString want = expected.value(i, QStringLiteral("(nothing)"));
        const QString got = dump.value(i, QStringLiteral("(nothing)"));
        if (want == got)
            continue;
        failure << "line " << i + 1 << "\n  expected " << want.toStdString() << "\n  printed  "
                << got.toStdString() << "\n";
        ++shown;
    }
    return failure;
}
