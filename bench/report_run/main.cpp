// bench_report_run: one measure of the report run on a demo plant, printed as one line:
//   MEASURE ROWS PAGES FIRST_S LAST_S PEAK_MIB
//
//   bench_report_run --connection FILE --measure query|engine|engine-pdf|preview|pdf|find|xlsx
//                    [--loading-day YYYY-MM-DD] [--pdf PATH] [--xlsx PATH]
// Each measure runs in a process of its own, so its peak memory is its own.

#include "PeakMemory.h"
#include "RunMeasures.h"

#include "data/ConnectionFile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <cstdio>
#include <exception>

int main(int argc, char* argv[]) {
    // Set before QApplication is built, because the platform plugin is chosen at that point;
    // windows and dialogs are then drawn with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Sets the default for every QLocale formatting done afterwards, including the report
    // window's.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QCommandLineParser parser;
    parser.addOptions(
        {{QStringLiteral("connection"), QStringLiteral("Connection file."), QStringLiteral("FILE")},
         {QStringLiteral("measure"),
          QStringLiteral("query, engine, engine-pdf, preview, pdf, find or xlsx."),
          QStringLiteral("MEASURE")},
         {QStringLiteral("loading-day"), QStringLiteral("Only this loading day."),
          QStringLiteral("YYYY-MM-DD")},
         {QStringLiteral("pdf"), QStringLiteral("The PDF to write."), QStringLiteral("PATH")},
         {QStringLiteral("xlsx"), QStringLiteral("The workbook to write."),
          QStringLiteral("PATH")}});
    parser.process(application);
    try {
        RunCase run;
        run.connectionText = data::readConnectionFile(parser.value(QStringLiteral("connection")));
        // Without --loading-day the run covers the whole month. A string that does not parse as
        // yyyy-MM-dd still sets the optional, to an invalid date.
        if (parser.isSet(QStringLiteral("loading-day")))
            run.loadingDay = QDate::fromString(parser.value(QStringLiteral("loading-day")),
                                               QStringLiteral("yyyy-MM-dd"));
        const QString measure = parser.value(QStringLiteral("measure"));
        Timing timing;
        // engine-pdf differs from engine only by passing --pdf. Without --pdf the path is empty
        // and measureEngine writes no file.
        if (measure == QLatin1String("query"))
            timing = measureQuery(run);
        else if (measure == QLatin1String("engine"))
            timing = measureEngine(run);
        else if (measure == QLatin1String("engine-pdf"))
            timing = measureEngine(run, parser.value(QStringLiteral("pdf")));
        else if (measure == QLatin1String("preview"))
            timing = measurePreview(run);
        else if (measure == QLatin1String("pdf"))
            timing = measurePdf(run, parser.value(QStringLiteral("pdf")));
        else if (measure == QLatin1String("find"))
            timing = measureFind(run);
        else if (measure == QLatin1String("xlsx"))
            timing = measureXlsx(run, parser.value(QStringLiteral("xlsx")));
        else
            throw std::runtime_error("unknown measure");
        // Prints one line: the measure, rows, pages, first and last seconds to three decimals, and
        // the peak memory. The peak is read after the measure, so it includes the measure's own
        // peak.
        std::printf("%s %d %d %.3f %.3f %.1f\n", measure.toUtf8().constData(), timing.rows,
                    timing.pages, timing.first, timing.last, peakMemoryMiB());
        return 0;
    } catch (const std::exception& error) {
        // Errors go to stderr with exit code 1, and no result line is printed.
        std::fprintf(stderr, "bench_report_run: %s\n", error.what());
        return 1;
    }
}
