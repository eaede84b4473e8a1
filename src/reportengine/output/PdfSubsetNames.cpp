/*
 * Rewrites the font names inside a PDF so that subset fonts carry a subset tag. readXref locates
 * the file's single cross-reference table through the last "startxref". readObjects reads the
 * dictionary head of every object in use and keeps those that mention /Font. renamings turns the
 * names of descriptors, fonts and composite fonts into position-sorted edits, and movedTail shifts
 * the table's offsets to match. nameSubsetFonts then streams the original through a QSaveFile,
 * copying the bytes between edits and writing the new names, then the rebuilt table, and commits
 * only when every write succeeded; any step that cannot parse leaves the file untouched.
 */
#include "PdfSubsetNames.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <algorithm>
#include <optional>
#include <vector>

namespace reportengine {

namespace {

// Every table entry is exactly 20 bytes: ten offset digits, a space, five generation digits, a
// space, the kind letter at byte 17 and a two-byte line end, so entry n is found at entriesAt + n
// * 20.
constexpr qint64 XrefEntrySize = 20; // "0000012345 00000 n \n"
// The offset field is fixed at ten digits, which is why movedTail gives up when a shifted offset
// would need more.
constexpr qsizetype XrefOffsetDigits = 10;
// A tag is six capitals plus '+', so isTagged looks for '+' at index 6 and rename strips these
// seven bytes to compare the bare name.
constexpr qsizetype SubsetTagSize = 7; // six capitals and '+'
// readObject reads an object's head in pieces of this size until it sees "stream" or "endobj".
constexpr qint64 ReadPiece = 4096;
// Bounds the memory used by copyPiece, however large the file.
constexpr qint64 CopyPiece = 1 << 20;

// The PDF whitespace characters, NUL included.
bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// The characters that end a token, so "/FontFile" is not taken for a key when the next byte makes
// it "/FontFile2".
bool endsToken(char c) {
    return isSpace(c) || QByteArrayView("/[]<>(){}%").contains(c);
}

// Returns text.size() when only whitespace remains.
qsizetype skipSpace(const QByteArray& text, qsizetype at) {
    while (at < text.size() && isSpace(text[at]))
        ++at;
    return at;
}

// A whole number written at `at`, and where it ends.
std::optional<std::pair<qint64, qsizetype>> numberAt(const QByteArray& text, qsizetype at) {
    // Accepts digits only, with no sign; an empty run or one longer than 18 digits is rejected so
    // toLongLong cannot overflow. On success it returns the value and the index just past the last
    // digit.
    qsizetype end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end == at || end - at > 18)
        return std::nullopt;
    return std::pair(text.mid(at, end - at).toLongLong(), end);
}

// Empty on a failed seek, and shorter than `size` near the end of the file.
QByteArray readAt(QFile& file, qint64 at, qint64 size) {
    return file.seek(at) ? file.read(size) : QByteArray();
}

// The dictionary of one object, from its "N 0 obj" to its stream data or its end.
struct ObjectHead {
    int number = 0;
    qint64 at = 0; // where `text` starts in the file
    QByteArray text;
};

// A name of a dictionary, without its slash, and where it is in the file.
struct Name {
    qint64 at = 0;
    QByteArray text;
};

// The one cross-reference table of a file written in one go, as Qt writes it.
struct Xref {
    qint64 at = 0;            // where "xref" starts
    QByteArray tail;          // from there to the end of the file
    qsizetype entriesAt = 0;  // in `tail`
    std::vector<qint64> used; // offset of each object in use, -1 for free ones
    qsizetype startAt = 0;    // in `tail`: the number after "startxref"
    qsizetype startEnd = 0;
};

// The offset after the last "startxref" must lie inside the file and point at "xref". There must
// be a single section starting at object 0, every entry must be 'n' or 'f', "trailer" must follow
// the entries directly, and no /Prev may sit between the trailer and "startxref"; anything else
// answers nullopt.
std::optional<Xref> readXref(QFile& file) {
    const qint64 size = file.size();
    // qMax keeps the read valid for files shorter than 64 bytes.
    const QByteArray end = readAt(file, qMax<qint64>(0, size - 64), 64);
    const qsizetype startxref = end.lastIndexOf("startxref");
    // Nine is the length of "startxref".
    const auto start = startxref >= 0 ? numberAt(end, skipSpace(end, startxref + 9)) : std::nullopt;
    if (!start || start->first >= size)
        return std::nullopt;
    Xref xref;
    xref.at = start->first;
    xref.tail = readAt(file, xref.at, size - xref.at);
    const QByteArray& tail = xref.tail;
    if (!tail.startsWith("xref"))
        return std::nullopt;
    const auto first = numberAt(tail, skipSpace(tail, 4));
    const auto count = first ? numberAt(tail, skipSpace(tail, first->second)) : std::nullopt;
    if (!count || first->first != 0)
        return std::nullopt;
    xref.entriesAt = skipSpace(tail, count->second);
    for (qint64 object = 0; object < count->first; ++object) {
        const qsizetype entry = xref.entriesAt + object * XrefEntrySize;
        if (entry + XrefEntrySize > tail.size())
            return std::nullopt;
        // Byte 17 of an entry is its kind letter.
        const char kind = tail[entry + 17];
        if (kind != 'n' && kind != 'f')
            return std::nullopt;
        // Free objects are stored as -1, so the index into `used` stays the object number.
        xref.used.push_back(kind == 'n' ? tail.mid(entry, XrefOffsetDigits).toLongLong() : -1);
    }
    // A second section, or a trailer pointing at an earlier table, is another shape.
    const qsizetype trailer = xref.entriesAt + count->first * XrefEntrySize;
    // Holds the keyword's position for now; it is replaced below by the position of the number
    // that follows it.
    xref.startAt = tail.lastIndexOf("startxref");
    if (!tail.mid(trailer, 7).startsWith("trailer") || xref.startAt < trailer ||
        tail.mid(trailer, xref.startAt - trailer).contains("/Prev"))
        return std::nullopt;
    // startAt and startEnd bracket the offset's digits, so movedTail can swap in a number of a
    // different width.
    xref.startAt = skipSpace(tail, xref.startAt + 9);
    const auto written = numberAt(tail, xref.startAt);
    if (!written)
        return std::nullopt;
    xref.startEnd = written->second;
    return xref;
}

// Checks that the offset really starts "number generation obj" for this number; the generation's
// value is not checked. The head runs from just after "obj" to whichever of "stream" and "endobj"
// comes first, and `at` is set to that file position so names found in it carry file offsets. The
// buffer grows 4096 bytes at a time; reaching end of file first answers nullopt.
std::optional<ObjectHead> readObject(QFile& file, int number, qint64 at) {
    QByteArray text = readAt(file, at, ReadPiece);
    const auto written = numberAt(text, 0);
    const auto generation =
        written ? numberAt(text, skipSpace(text, written->second)) : std::nullopt;
    const qsizetype keyword = generation ? skipSpace(text, generation->second) : -1;
    if (!written || written->first != number || keyword < 0 ||
        !text.mid(keyword, 3).startsWith("obj"))
        return std::nullopt; // the table does not match the file
    for (;;) {
        qsizetype end = text.indexOf("endobj", keyword);
        const qsizetype stream = text.indexOf("stream", keyword);
        // Stopping at "stream" keeps the compressed data out of the text that names are searched
        // in.
        if (stream >= 0 && (end < 0 || stream < end))
            end = stream;
        if (end >= 0)
            return ObjectHead{number, at + keyword + 3, text.mid(keyword + 3, end - keyword - 3)};
        const QByteArray more = readAt(file, at + text.size(), ReadPiece);
        if (more.isEmpty())
            return std::nullopt;
        text += more;
    }
}

// The table index is the object number. A single object that does not match the table makes the
// whole read fail, so the file is left as it is.
std::optional<std::vector<ObjectHead>> readObjects(QFile& file, const Xref& xref) {
    std::vector<ObjectHead> objects;
    for (int number = 0; number < int(xref.used.size()); ++number) {
        if (xref.used[number] < 0)
            continue;
        std::optional<ObjectHead> object = readObject(file, number, xref.used[number]);
        if (!object)
            return std::nullopt;
        // Only fonts and their descriptors are kept.
        if (object->text.contains("/Font"))
            objects.push_back(std::move(*object));
    }
    return objects;
}

// Returns the first occurrence of `key` that is followed by a delimiter or by the end of the text.
qsizetype keyIn(const QByteArray& text, QByteArrayView key) {
    for (qsizetype at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + 1)) {
        if (at + key.size() == text.size() || endsToken(text[at + key.size()]))
            return at;
    }
    return -1;
}

// The value must be a name directly after the key. A missing key sets `at` to the end, which
// answers nullopt; the returned position and text start after the slash.
std::optional<Name> nameOf(const ObjectHead& head, QByteArrayView key) {
    const QByteArray& text = head.text;
    const qsizetype keyAt = keyIn(text, key);
    qsizetype at = keyAt < 0 ? text.size() : skipSpace(text, keyAt + key.size());
    if (at >= text.size() || text[at] != '/')
        return std::nullopt;
    qsizetype end = ++at;
    while (end < text.size() && !endsToken(text[end]))
        ++end;
    return Name{head.at + at, text.mid(at, end - at)};
}

// The object number a key refers to, also as the first of an array ("[12 0 R]").
std::optional<int> referenceOf(const ObjectHead& head, QByteArrayView key) {
    const QByteArray& text = head.text;
    const qsizetype keyAt = keyIn(text, key);
    if (keyAt < 0)
        return std::nullopt;
    // Only the leading number is read: "[12 0 R]" and "12 0 R" both give 12.
    qsizetype at = skipSpace(text, keyAt + key.size());
    if (at < text.size() && text[at] == '[')
        at = skipSpace(text, at + 1);
    const auto number = numberAt(text, at);
    return number ? std::optional<int>(int(number->first)) : std::nullopt;
}

// "ABCDEF+Arial" is tagged; "ABCDEF+" is not, since nothing follows the tag, and "abcdef+Arial" is
// not, since its letters are not capitals.
bool isTagged(const QByteArray& name) {
    if (name.size() <= SubsetTagSize || name[SubsetTagSize - 1] != '+')
        return false;
    return std::all_of(name.begin(), name.begin() + SubsetTagSize - 1,
                       [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Six capitals told apart by the descriptor's object number, the same on every run.
QByteArray subsetTag(int object) {
    QByteArray tag;
    // Base-26 digits, least significant first, padded with 'A': object 27 gives 'B' (27 % 26), 'B'
    // (1 % 26) and then four 'A', so "BBAAAA+".
    for (unsigned rest = unsigned(object); tag.size() < SubsetTagSize - 1; rest /= 26)
        tag.append(char('A' + rest % 26));
    return tag + '+';
}

// Replaces `length` bytes at file offset `at` with `text`.
struct Edit {
    qint64 at;
    qint64 length;
    QByteArray text;
};

// Each embedded font's descriptor, the font that uses it and the composite font above
// that one get the same tagged name.
std::vector<Edit> renamings(const std::vector<ObjectHead>& objects) {
    std::vector<Edit> edits;
    const auto typeOf = [](const ObjectHead& head) {
        const auto name = nameOf(head, "/Type");
        return name ? name->text : QByteArray();
    };
    // An edit is made only when the name equals the tagged name without its tag. A name that
    // already carries the tag, or some other name, is left as it is.
    const auto rename = [&edits](const Name& name, const QByteArray& tagged) {
        if (name.text == tagged.mid(SubsetTagSize))
            edits.push_back({name.at, name.text.size(), tagged});
    };

    QHash<int, QByteArray> descriptors; // object → tagged name
    for (const ObjectHead& head : objects) {
        const auto name = nameOf(head, "/FontName");
        // Any of the three embedded-file keys makes the descriptor embedded.
        const bool embedded = keyIn(head.text, "/FontFile") >= 0 ||
                              keyIn(head.text, "/FontFile2") >= 0 ||
                              keyIn(head.text, "/FontFile3") >= 0;
        if (typeOf(head) != "FontDescriptor" || !name || !embedded)
            continue;
        // An existing tag is kept, so the descriptor gets no edit while its fonts still take that
        // tag. For example, object 12 named "LiberationSans" becomes "MAAAAA+LiberationSans", and
        // the edit grows the file by 7 bytes.
        const QByteArray tagged =
            isTagged(name->text) ? name->text : subsetTag(head.number) + name->text;
        rename(*name, tagged);
        descriptors.insert(head.number, tagged);
    }
    QHash<int, QByteArray> fonts; // font object → tagged name
    for (const ObjectHead& head : objects) {
        // Second pass: fonts whose /FontDescriptor points at a descriptor recorded above take its
        // tagged name.
        const auto descriptor = referenceOf(head, "/FontDescriptor");
        const auto name = nameOf(head, "/BaseFont");
        if (typeOf(head) != "Font" || !descriptor || !name || !descriptors.contains(*descriptor))
            continue;
        rename(*name, descriptors.value(*descriptor));
        fonts.insert(head.number, descriptors.value(*descriptor));
    }
    // Third pass: composite fonts whose first /DescendantFonts entry is a font renamed in the
    // second pass.
    for (const ObjectHead& head : objects) {
        const auto descendant = referenceOf(head, "/DescendantFonts");
        const auto name = nameOf(head, "/BaseFont");
        if (typeOf(head) == "Font" && descendant && name && fonts.contains(*descendant))
            rename(*name, fonts.value(*descendant));
    }
    // The copy in nameSubsetFonts walks the file forward, so edits must be in file order.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at < b.at; });
    return edits;
}

// The cross-reference table and trailer, pointing at where the objects are once renamed.
std::optional<QByteArray> movedTail(const Xref& xref, const std::vector<Edit>& edits) {
    // Adds the growth of every edit that lies before `at`. With edits at 100 and 500, each adding
    // 7 bytes, offset 300 moves to 307 and offset 800 moves to 814.
    const auto moved = [&edits](qint64 at) {
        for (const Edit& edit : edits) {
            if (edit.at < at)
                at += edit.text.size() - edit.length;
        }
        return at;
    };
    // The startxref number lies after the entries, so replacing it first leaves every entry's
    // position in `tail` unchanged.
    QByteArray tail = xref.tail.left(xref.startAt) + QByteArray::number(moved(xref.at)) +
                      xref.tail.mid(xref.startEnd);
    for (int object = 0; object < int(xref.used.size()); ++object) {
        if (xref.used[object] < 0)
            continue;
        const QByteArray offset = QByteArray::number(moved(xref.used[object]));
        // A shifted offset wider than the fixed field would break the table, so the file is left
        // as it is.
        if (offset.size() > XrefOffsetDigits)
            return std::nullopt;
        tail.replace(xref.entriesAt + object * XrefEntrySize, XrefOffsetDigits,
                     offset.rightJustified(XrefOffsetDigits, '0'));
    }
    return tail;
}

// Copies the bytes [from, to) in pieces of at most CopyPiece; a short read or a short write fails.
bool copyPiece(QFile& in, qint64 from, qint64 to, QSaveFile& out) {
    if (!in.seek(from))
        return false;
    for (qint64 at = from; at < to;) {
        const QByteArray piece = in.read(qMin(CopyPiece, to - at));
        if (piece.isEmpty() || out.write(piece) != piece.size())
            return false;
        at += piece.size();
    }
    return true;
}

} // namespace

bool nameSubsetFonts(const QString& pdfFile) {
    QFile in(pdfFile);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const std::optional<Xref> xref = readXref(in);
    const auto objects = xref ? readObjects(in, *xref) : std::nullopt;
    const std::vector<Edit> edits = objects ? renamings(*objects) : std::vector<Edit>();
    const auto tail = edits.empty() ? std::nullopt : movedTail(*xref, edits);
    // Answers true without touching the file: no embedded untagged fonts, or a layout this code
    // does not rewrite.
    if (!tail)
        return true; // nothing to rename, or a shape this does not rewrite

    // QSaveFile writes beside the file and replaces it only on commit, so any early false return
    // leaves the original intact.
    QSaveFile out(pdfFile);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    qint64 copied = 0;
    // For each edit in order: copy the gap up to it, write the new name, and skip the old one.
    for (const Edit& edit : edits) {
        if (!copyPiece(in, copied, edit.at, out) || out.write(edit.text) != edit.text.size())
            return false;
        copied = edit.at + edit.length;
    }
    // Copies up to the old table, writes the rebuilt table and trailer, and replaces the file only
    // if all of it was written.
    return copyPiece(in, copied, xref->at, out) && out.write(*tail) == tail->size() && out.commit();
}

} // namespace reportengine
