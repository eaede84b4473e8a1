#include "FontSubset.h"

#include <hb-subset.h>
#include <memory>

namespace reportengine::pdf {

namespace {

template <auto Destroy> struct HbRelease {
    template <typename T> void operator()(T* object) const { Destroy(object); }
};
using Blob = std::unique_ptr<hb_blob_t, HbRelease<hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, HbRelease<hb_face_destroy>>;
using Input = std::unique_ptr<hb_subset_input_t, HbRelease<hb_subset_input_destroy>>;
using Plan = std::unique_ptr<hb_subset_plan_t, HbRelease<hb_subset_plan_destroy>>;

// The tables of a TrueType face that a subset for a PDF is made of.
constexpr const char* TrueTypeTables[] = {"head", "hhea", "maxp", "OS/2", "hmtx",
                                          "cmap", "loca", "glyf", "post", "name"};

hb_tag_t tagOf(const char* name) {
    return hb_tag_from_string(name, 4);
}

// The face as one font program again: Qt hands out the tables of a face, not its file (which
// may be a collection of faces).
Face wholeFace(const QRawFont& face, std::vector<QByteArray>& tables) {
    Face builder(hb_face_builder_create());
    for (const char* name : TrueTypeTables) {
        tables.push_back(face.fontTable(name));
        const QByteArray& table = tables.back();
        if (table.isEmpty())
            continue;
        Blob blob(hb_blob_create(table.constData(), unsigned(table.size()), HB_MEMORY_MODE_READONLY,
                                 nullptr, nullptr));
        hb_face_builder_add_table(builder.get(), tagOf(name), blob.get());
    }
    Blob program(hb_face_reference_blob(builder.get()));
    return Face(hb_face_create(program.get(), 0));
}

} // namespace

std::optional<FontSubset> cutSubset(const QRawFont& face, const std::vector<quint32>& glyphs) {
    if (face.fontTable("glyf").isEmpty())
        return std::nullopt;
    std::vector<QByteArray> tables;
    const Face whole = wholeFace(face, tables);
    const Input input(hb_subset_input_create_or_fail());
    if (!input)
        return std::nullopt;
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);
    hb_set_t* kept = hb_subset_input_glyph_set(input.get());
    for (const quint32 glyph : glyphs)
        hb_set_add(kept, glyph);
    const Plan plan(hb_subset_plan_create_or_fail(whole.get(), input.get()));
    const Face cut(plan ? hb_subset_plan_execute_or_fail(plan.get()) : nullptr);
    if (!cut)
        return std::nullopt;
    const Blob program(hb_face_reference_blob(cut.get()));
    unsigned size = 0;
    const char* data = hb_blob_get_data(program.get(), &size);
    if (size == 0)
        return std::nullopt;
    FontSubset subset;
    subset.program = QByteArray(data, qsizetype(size));
    const hb_map_t* moved = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
    for (const quint32 glyph : glyphs)
        subset.newGlyphs.push_back(hb_map_get(moved, glyph));
    return subset;
}

} // namespace reportengine::pdf
