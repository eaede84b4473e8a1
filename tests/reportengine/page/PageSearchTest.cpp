#include "reportengine/page/PageTextIndex.h"
#include "reportengine/page/SearchFolding.h"

#include <gtest/gtest.h>

namespace reportengine {
namespace {

TEST(SearchFolding, LowerCaseWithoutAccentsLineBreaksKept) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Expedição", "expedicao"},
        {"CÂMARA 3", "camara 3"},
        {"Sequêncial\nHabilitação", "sequencial\nhabilitacao"},
        {"Ponta de Agulha", "ponta de agulha"},
        {"-ØØ-Ø-Ø", "-øø-ø-ø"}, // no accent to take off: only the case
        {"e\u0301", "e"},       // an accent typed apart from its letter
        {"a\tb", "a b"},        // control characters never stand in a folded text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(foldForSearch(QString::fromUtf8(c.text)), QByteArray(c.folded));
    }
}

// Two texts on a page, the second above the first and of two lines: places come in reading
// order, each with its text and line.
TEST(PageTextIndex, FindsPlacesInReadingOrderWithTheirTextAndLine) {
    Document document;
    FontSpec font;
    font.lineHeight = 4000;
    document.fonts.push_back(font);
    auto page = std::make_shared<Page>();
    TextRun lower;
    lower.box = {10000, 50000, 60000, 4000};
    lower.text = QStringLiteral("Câmara 2");
    TextRun upper;
    upper.box = {10000, 20000, 60000, 8000};
    upper.text = QStringLiteral("Linha câmara\nCAMARA 1");
    page->texts = {lower, upper};
    document.pages.push_back(page);

    PageTextIndex index;
    std::vector<TextMatch> matches;
    index.find(document, 0, foldForSearch(u"camara"), matches);
    EXPECT_EQ(matches, (std::vector<TextMatch>{{0, 1, 0}, {0, 1, 1}, {0, 0, 0}}));
    EXPECT_EQ(matchBox(document, matches[1]), (Box{10000, 24000, 60000, 4000}));
    EXPECT_GT(index.size(), 0);

    matches.clear();
    index.find(document, 0, foldForSearch(u"a 2"), matches);
    EXPECT_EQ(matches, (std::vector<TextMatch>{{0, 0, 0}}));
    matches.clear();
    index.find(document, 0, foldForSearch(u"2linha"), matches);
    EXPECT_TRUE(matches.empty()) << "never across two texts";
}

} // namespace
} // namespace reportengine
