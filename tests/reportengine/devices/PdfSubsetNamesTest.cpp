/*
 * Tests nameSubsetFonts, which rewrites a PDF file in place. Each case builds a file from object
 * bodies with pdfWithObjects, writes it to a temporary folder, runs the renaming on it and
 * compares the bytes read back. A file whose fonts are renamed must still have matching
 * cross-references, and every other file must come back unchanged.
 */
#include "reportengine/output/PdfSubsetNames.h"
#include "PdfStructure.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace reportengine {
namespace {

using testing::pdfWithObjects;

// A composite font over a TrueType font and its descriptor, as Qt writes them; the
// descriptor's name as given (tagged or not) and the font file embedded or not.
QList<QByteArray> fontObjects(const QByteArray& descriptorName, bool embedded = true) {
    // The references assume the bodies become objects 1 to 6 in this order: the descriptor is 3,
    // the descendant font is 4 and the embedded font file is the stream, 6.
    return {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [] /Count 0 >>",
        "<< /Type /FontDescriptor\n/FontName /" + descriptorName + "\n/Flags 4\n" +
            (embedded ? "/FontFile2 6 0 R\n" : "") + ">>",
        "<< /Type /Font\n/Subtype /CIDFontType2\n/BaseFont /LiberationSans\n"
        "/FontDescriptor 3 0 R\n/W [0 [750]]\n>>",
        "<< /Type /Font\n/Subtype /Type0\n/BaseFont /LiberationSans\n/Encoding /Identity-H\n"
        "/DescendantFonts [4 0 R]\n>>",
        "<< /Length 4 >>\nstream\n/BaseFont /LiberationSans\nendstream",
    };
}

class PdfSubsetNames : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Writes the file, renames its fonts and reads it back.
    QByteArray renamed(const QByteArray& pdf) {
        const QString file = m_dir.filePath(QStringLiteral("fonts.pdf"));
        QFile out(file);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros only compile in functions that
        // return void.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size());
        out.close();
        EXPECT_TRUE(nameSubsetFonts(file));
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }

    QTemporaryDir m_dir;
};

TEST_F(PdfSubsetNames, TheFontsTakeTheirDescriptorsTaggedName) {
    const QByteArray pdf = renamed(pdfWithObjects(fontObjects("QOAAAA+LiberationSans")));
    // The count is two, for the CIDFont's and the Type0 font's BaseFont, while the copy inside the
    // stream keeps the plain name.
    EXPECT_EQ(pdf.count("/BaseFont /QOAAAA+LiberationSans\n"), 2) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("stream\n/BaseFont /LiberationSans\nendstream"))
        << "stream data is never touched";
    // The tag lengthens two names and moves every later object, so the table must have been
    // rewritten along with them.
    EXPECT_TRUE(testing::crossReferencesMatch(pdf));
}

TEST_F(PdfSubsetNames, AnUntaggedDescriptorIsTaggedWithTheFonts) {
    const QByteArray pdf = renamed(pdfWithObjects(fontObjects("LiberationSans")));
    // 11 is the length of "/FontName /", so name is the position where the descriptor's name
    // begins.
    const qsizetype name = pdf.indexOf("/FontName /") + 11;
    const QByteArray tagged = pdf.mid(name, pdf.indexOf('\n', name) - name);
    EXPECT_TRUE(tagged.endsWith("+LiberationSans")) << tagged.toStdString();
    // The tag is six letters and a plus sign, which makes 21 characters here.
    EXPECT_EQ(tagged.size(), QByteArray("ABCDEF+LiberationSans").size());
    EXPECT_EQ(pdf.count("/BaseFont /" + tagged + "\n"), 2);
    EXPECT_TRUE(testing::crossReferencesMatch(pdf));
}

// Files this does not rewrite are left byte for byte as they were.
TEST_F(PdfSubsetNames, OtherFilesStayAsTheyWere) {
    QByteArray offTable = pdfWithObjects(fontObjects("QOAAAA+LiberationSans"));
    // The two extra bytes after the header shift every object while the table keeps its old
    // offsets, so the table no longer matches.
    offTable.replace("%PDF-1.4\n", "%PDF-1.4\n%\n");
    const struct {
        const char* what;
        QByteArray pdf;
    } cases[] = {
        {"a font not embedded is no subset", pdfWithObjects(fontObjects("LiberationSans", false))},
        {"fonts already named",
         pdfWithObjects(fontObjects("QOAAAA+LiberationSans"))
             .replace("/BaseFont /LiberationSans\n/", "/BaseFont /QOAAAA+LiberationSans\n/")},
        {"an update appended to an earlier table",
         pdfWithObjects(fontObjects("QOAAAA+LiberationSans"), "/Prev 9 ")},
        {"a table that does not match its objects", offTable},
        {"not a PDF", QByteArray("Mapeamento Expedição Quartos")},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must come back byte for byte.
        EXPECT_EQ(renamed(c.pdf), c.pdf);
    }
}

TEST_F(PdfSubsetNames, AMissingFileIsAFailure) {
    EXPECT_FALSE(nameSubsetFonts(m_dir.filePath(QStringLiteral("missing.pdf"))));
}

} // namespace
} // namespace reportengine
