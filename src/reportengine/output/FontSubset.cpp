/*
 * Cuts a face Qt loaded down to the requested glyphs with HarfBuzz's subsetter. wholeFace rebuilds
 * a font from chosen tables of the face, cut runs the subsetter with the glyph set and flags, and
 * subsetOf copies the resulting bytes and looks up each requested glyph's new index in the plan.
 * The TrueType path returns the whole rebuilt subset font; the CFF path returns only its "CFF "
 * table. Every HarfBuzz object is held in a unique_ptr whose deleter calls its matching destroy
 * function.
 */
#include "FontSubset.h"

#include <hb-subset.h>
#include <memory>

namespace reportengine::pdf {

namespace {

// The destroy function is a template argument, so each handle type releases its object with its
// own function.
template <auto Destroy> struct HbRelease {
    template <typename T> void operator()(T* object) const { Destroy(object); }
};
using Blob = std::unique_ptr<hb_blob_t, HbRelease<hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, HbRelease<hb_face_destroy>>;
using Input = std::unique_ptr<hb_subset_input_t, HbRelease<hb_subset_input_destroy>>;
using Plan = std::unique_ptr<hb_subset_plan_t, HbRelease<hb_subset_plan_destroy>>;

// The tables of a TrueType face that a subset for a PDF is made of.
const std::vector<const char*> TrueTypeTables = {"head", "hhea", "maxp", "OS/2", "hmtx",
                                                 "cmap", "loca", "glyf", "post", "name"};
// The tables the subsetter needs to cut the CFF program of a face.
const std::vector<const char*> CffTables = {"head", "hhea", "maxp", "hmtx", "CFF "};

// The explicit length of 4 keeps the trailing space of "CFF ".
hb_tag_t tagOf(const char* name) {
    return hb_tag_from_string(name, 4);
}

// The face as one font program again: Qt hands out the tables of a face, not its file (which
// may be a collection of faces).
Face wholeFace(const QRawFont& face, const std::vector<const char*>& names,
               std::vector<QByteArray>& tables) {
    Face builder(hb_face_builder_create());
    for (const char* name : names) {
        // The blobs below are read-only views over these bytes with no release callback, which is
        // why the caller owns `tables` and keeps it alive through the cut.
        tables.push_back(face.fontTable(name));
        const QByteArray& table = tables.back();
        // A table the face lacks is left out instead of being added empty.
        if (table.isEmpty())
            continue;
        Blob blob(hb_blob_create(table.constData(), unsigned(table.size()), HB_MEMORY_MODE_READONLY,
                                 nullptr, nullptr));
        hb_face_builder_add_table(builder.get(), tagOf(name), blob.get());
    }
    Blob program(hb_face_reference_blob(builder.get()));
    // Referencing the builder's blob serializes the added tables into one font program, which
    // holds a single face, hence index 0.
    return Face(hb_face_create(program.get(), 0));
}

// The plan is kept beside the subset face because the old-to-new glyph mapping is read from it
// after execution.
struct Cut {
    Plan plan;
    Face face;
};

std::optional<Cut> cut(const Face& whole, const std::vector<quint32>& glyphs,
                       hb_subset_flags_t flags) {
    const Input input(hb_subset_input_create_or_fail());
    if (!input)
        return std::nullopt;
    // Hinting is always dropped; the caller's flags add to that.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING | flags);
    hb_set_t* kept = hb_subset_input_glyph_set(input.get());
    for (const quint32 glyph : glyphs)
        hb_set_add(kept, glyph);
    Plan plan(hb_subset_plan_create_or_fail(whole.get(), input.get()));
    // A plan that cannot be made leaves the face null, so the cut fails as a whole.
    Face face(plan ? hb_subset_plan_execute_or_fail(plan.get()) : nullptr);
    if (!face)
        return std::nullopt;
    return Cut{std::move(plan), std::move(face)};
}

std::optional<FontSubset> subsetOf(const Cut& cut, const Blob& program,
                                   const std::vector<quint32>& glyphs) {
    unsigned size = 0;
    const char* data = hb_blob_get_data(program.get(), &size);
    // An empty blob, as when the subset has no table of the asked-for tag, gives nothing.
    if (size == 0)
        return std::nullopt;
    FontSubset subset;
    subset.program = QByteArray(data, qsizetype(size));
    const hb_map_t* moved = hb_subset_plan_old_to_new_glyph_mapping(cut.plan.get());
    // One entry per requested glyph in request order, so a glyph asked for twice appears twice.
    for (const quint32 glyph : glyphs)
        subset.newGlyphs.push_back(hb_map_get(moved, glyph));
    return subset;
}

} // namespace

std::optional<FontSubset> cutTrueTypeSubset(const QRawFont& face,
                                            const std::vector<quint32>& glyphs) {
    // Without a "glyf" table the face has no TrueType outlines to subset.
    if (face.fontTable("glyf").isEmpty())
        return std::nullopt;
    std::vector<QByteArray> tables;
    const std::optional<Cut> subset =
        cut(wholeFace(face, TrueTypeTables, tables), glyphs, HB_SUBSET_FLAGS_DEFAULT);
    if (!subset)
        return std::nullopt;
    return subsetOf(*subset, Blob(hb_face_reference_blob(subset->face.get())), glyphs);
}

std::optional<FontSubset> cutCffSubset(const QRawFont& face, const std::vector<quint32>& glyphs,
                                       bool cidKeyed) {
    std::vector<QByteArray> tables;
    const std::optional<Cut> subset =
        cut(wholeFace(face, CffTables, tables), glyphs,
            cidKeyed ? HB_SUBSET_FLAGS_DEFAULT : HB_SUBSET_FLAGS_RETAIN_GIDS);
    if (!subset)
        return std::nullopt;
    return subsetOf(*subset, Blob(hb_face_reference_table(subset->face.get(), tagOf("CFF "))),
                    glyphs);
}

} // namespace reportengine::pdf
