#include "Paginator.h"

#include "FragmentSplit.h"
#include "GroupBreaks.h"
#include "Paginator_p.h"

namespace reportengine {

namespace {

constexpr int progressInterval = 1024;

std::vector<const Group*> groupList(const Report& report) {
    std::vector<const Group*> groups;
    for (const auto& group : report.groups())
        groups.push_back(group.get());
    return groups;
}

} // namespace

Paginator::Private::Private(Report& report, dbaccess::DataSet& data, PaginateOptions options)
    : report(report), options(std::move(options)),
      cursor(data), context{fonts, measurer, report.locale(), this->options.printedAt},
      writer(document, report.printableArea(), report.pageFooter().height()),
      openGroupsState(groupList(report)), groupInstances(report.groups().size(), 0) {
    if (!context.printedAt.isValid())
        context.printedAt = QDateTime::currentDateTime();
    context.cursor = &cursor;
    context.totals = &totals;
    context.bandLeft = report.printableArea().left;
    context.pageBodyHeight =
        writer.bodyBottom() - report.printableArea().top - report.pageHeader().height();
    context.eventRunner = this->options.eventRunner;
    document.pageWidth = report.pageWidth();
    document.pageHeight = report.pageHeight();
    document.name = report.documentName();
}

void Paginator::Private::run() {
    runEvent(options.eventRunner, report.beforePrint);
    for (const Band* each : report.bands())
        totals.collect(*each);
    cursor.first();
    printBand(report.title());
    if (cursor.rowCount() > 0) {
        openGroups(0);
        for (;;) {
            totals.accumulate(cursor);
            printBand(report.detail());
            if (cursor.row() % progressInterval == 0)
                reportProgress(cursor.row() + 1);
            if (cancelRequested()) {
                cancelled = true;
                break;
            }
            if (!cursor.hasNext())
                break;
            const std::size_t level = nextBreakLevel(cursor, report.groups());
            closeGroups(level);
            cursor.next();
            openGroups(level);
        }
        if (!cancelled)
            closeGroups(0);
    }
    if (!cancelled)
        printBand(report.summary());
    reportProgress(cursor.rowCount());
    finish();
}

void Paginator::Private::openGroups(std::size_t level) {
    const auto& groups = report.groups();
    // A group that starts on a new page takes the headers of the groups opening with it
    // along: the page breaks before the outermost header that opens here.
    for (std::size_t g = level; g < groups.size(); ++g) {
        if (groups[g]->newPage() && groupInstances[g] > 0)
            requestNewPage();
    }
    for (std::size_t g = level; g < groups.size(); ++g) {
        const Group& group = *groups[g];
        // An invisible header still opens its group and restarts its totals.
        totals.reset(&group);
        ++groupInstances[g];
        if (group.keepTogether() && !kept.active) {
            ensurePage();
            kept.begin(g, writer.mark(), totals.snapshot(), cursor.row());
        }
        printBand(group.header());
        openGroupsState.open(g);
    }
}

void Paginator::Private::closeGroups(std::size_t level) {
    const auto& groups = report.groups();
    for (std::size_t g = groups.size(); g-- > level;) {
        footerLevel = std::ptrdiff_t(g);
        printBand(groups[g]->footer());
        footerLevel = -1;
        openGroupsState.close(g);
        if (kept.active && kept.level == g)
            kept.end();
    }
}

void Paginator::Private::printBand(const Band& definition) {
    filler.fill(definition, band);
    if (band.height > 0 || !band.isEmpty())
        place(band);
}

void Paginator::Private::place(const Fragment& fragment) {
    ensurePage();
    if (fragment.height <= writer.remaining()) {
        writer.place(fragment);
        return;
    }
    if (kept.active && !kept.moved && kept.start.page == writer.pageIndex() &&
        !writer.isBodyStart(kept.start))
        moveKeptRange();
    placeSplitting(fragment);
}

// What does not fit goes to the next page, divided at its break points where it has
// them. Only a fragment taller than an empty page is cut where the page ends (between
// text lines); one that cannot be divided even so is placed alone.
void Paginator::Private::placeSplitting(Fragment fragment) {
    Fragment above;
    Fragment below;
    while (fragment.height > writer.remaining()) {
        Micrometres cut = chooseCut(fragment, writer.remaining());
        if (cut == 0 && writer.isAtBodyStart())
            cut = cutBetweenLines(fragment, writer.remaining(), fonts.specs());
        if (cut > 0)
            splitFragment(fragment, cut, fonts.specs(), above, below);
        if (cut <= 0 || above.isEmpty()) {
            if (writer.isAtBodyStart())
                break;
            newPage(report.groups().size());
            continue;
        }
        writer.place(above);
        if (below.isEmpty())
            return; // only empty space was left: nothing to carry to a new page
        fragment = std::move(below);
        newPage(report.groups().size());
    }
    writer.place(fragment);
}

// The kept group overflows the page it began on: it moves whole to a new page, headed by
// the groups around it, and the page it leaves is footed as of where the group began.
void Paginator::Private::moveKeptRange() {
    Fragment moved = writer.cut(kept.start);
    const Totals::Snapshot current = totals.snapshot();
    const int row = cursor.row();
    totals.restore(kept.totals);
    cursor.showRow(kept.row);
    newPage(kept.level);
    totals.restore(current);
    cursor.showRow(row);
    kept.moved = true;
    placeSplitting(std::move(moved));
}

void Paginator::Private::requestNewPage() {
    if (writer.hasPage() && !writer.isAtBodyStart())
        pageRequested = true;
}

void Paginator::Private::ensurePage() {
    if (!writer.hasPage() || pageRequested)
        newPage(report.groups().size());
}

void Paginator::Private::newPage(std::size_t reprintLimit) {
    pageRequested = false;
    if (writer.hasPage())
        closePage();
    writer.openPage();
    pageFiller.fill(report.pageHeader(), pageBand);
    writer.place(pageBand);
    for (const Group* group : openGroupsState.headersToReprint(reprintLimit, footerLevel)) {
        pageFiller.fill(group->header(), pageBand);
        writer.place(pageBand);
    }
    writer.markBodyStart();
}

void Paginator::Private::closePage() {
    pageFiller.fill(report.pageFooter(), pageBand);
    writer.placeAt(pageBand, writer.bodyBottom());
    writer.closePage();
    document.fonts = fonts.specs();
    if (options.pageFinished)
        options.pageFinished(document, writer.pageIndex());
}

void Paginator::Private::finish() {
    if (!writer.hasPage())
        newPage(0);
    closePage();
    runEvent(options.eventRunner, [this] { writer.finish(); });
}

bool Paginator::Private::cancelRequested() const {
    return options.cancel && options.cancel->load(std::memory_order_relaxed);
}

void Paginator::Private::reportProgress(int done) {
    if (options.progress)
        options.progress(done, cursor.rowCount());
}

Paginator::Paginator(Report& report, dbaccess::DataSet& data, PaginateOptions options)
    : d(std::make_unique<Private>(report, data, std::move(options))) {}

Paginator::~Paginator() = default;

Document Paginator::run() {
    d->run();
    return std::move(d->document);
}

bool Paginator::wasCancelled() const {
    return d->cancelled;
}

} // namespace reportengine
