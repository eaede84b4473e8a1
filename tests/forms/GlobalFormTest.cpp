/*
 * Tests TCF_Global_Form7's fixed window: its title, its fixed 615×335 size, its toolbar strip and
 * its centring on screen. It also tests the form's dataset helpers on FamilyData, a three-field
 * dataset. SetFlagKey keys the named fields and stops the others being compared. SetFlagField
 * replaces the named fields' flags, clears their required mark, and stops at the first unknown
 * name.
 */
#include "forms/C_Global_Form7.h"

#include "dbaccess/DataSet.h"
#include "dbaccess/DbError.h"

#include <QFrame>
#include <QScreen>
#include <QToolBar>
#include <gtest/gtest.h>

using dbaccess::pfHidden;
using dbaccess::pfInKey;
using dbaccess::pfInUpdate;
using dbaccess::pfInWhere;
using dbaccess::ProviderFlags;

namespace {

TEST(GlobalForm, WindowAndToolBarStrip) {
    TCF_Global_Form7 form;
    EXPECT_EQ(form.windowTitle(), "<Inserir um Título>");
    EXPECT_EQ(form.size(), QSize(615, 335));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    struct Row {
        const char* name;
        QRect geometry;
    };
    // The strip is 37 high. The top panel is 5, the toolbar takes 30 from y 5, and the bevel takes
    // 3 from y 34, overlapping the toolbar's last pixel to end at 37.
    const Row rows[] = {
        {"Panel_ToolBar", {0, 0, 615, 37}},
        {"Panel_TopToolBar", {0, 0, 615, 5}},
        {"ToolBar1", {0, 5, 615, 30}},
        {"Bevel_Panel", {0, 34, 615, 3}},
    };
    for (const Row& row : rows) {
        const auto* part = form.findChild<QWidget*>(row.name);
        ASSERT_NE(part, nullptr) << row.name;
        EXPECT_EQ(part->geometry(), row.geometry) << row.name;
    }
    EXPECT_EQ(form.Template_Separator1->width(), 4);
    EXPECT_EQ(form.Panel_Separator_1->size(), QSize(1, 26));
    EXPECT_EQ(form.Panel_ToolBar->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST(GlobalForm, ShownCentredOnTheScreen) {
    TCF_Global_Form7 form;
    form.show();
    // Compares the window's centre with the centre of the screen's available area, allowing 8 in
    // Manhattan distance.
    const QPoint offCentre = form.geometry().center() - form.screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 8); // rounding and the frame
}

// A dataset as a query hands it over: code, description, active flag.
class FamilyData : public dbaccess::DataSet {
public:
    FamilyData() {
        activate(dbaccess::Table({{"CODIGO", dbaccess::DataType::Integer},
                                  {"DESCRICAO", dbaccess::DataType::Text},
                                  {"ATIVO", dbaccess::DataType::Integer}}));
    }
    ProviderFlags flags(const char* name) { return fieldByName(name).providerFlags(); }
};

// defaultFlags is what a fresh field holds here: fields that no call touches are expected to keep
// it.
const ProviderFlags keyFlags = ProviderFlags(pfInUpdate) | pfInWhere | pfInKey;
const ProviderFlags defaultFlags = ProviderFlags(pfInUpdate) | pfInWhere;

TEST(GlobalForm, SetFlagKeyKeysTheNamedFieldsAndUncomparesTheOthers) {
    struct Row {
        const char* name;
        QStringList keys;
        ProviderFlags codigo, descricao, ativo;
    };
    // Fields not named keep pfInUpdate and lose pfInWhere; ATIVO also keeps the pfHidden given to
    // it beforehand. Named fields become exactly keyFlags, so with two keys ATIVO loses pfHidden.
    // "codigo" matches nothing, because this call compares names with case. An empty list changes
    // nothing.
    const ProviderFlags hiddenUncompared = ProviderFlags(pfInUpdate) | pfHidden;
    const Row rows[] = {
        {"one key", {"CODIGO"}, keyFlags, pfInUpdate, hiddenUncompared},
        {"names compare with case", {"codigo"}, pfInUpdate, pfInUpdate, hiddenUncompared},
        {"two keys", {"CODIGO", "ATIVO"}, keyFlags, pfInUpdate, keyFlags},
        {"no key", {}, defaultFlags, defaultFlags, defaultFlags | pfHidden},
    };
    for (const Row& row : rows) {
        TCF_Global_Form7 form;
        FamilyData data;
        data.fieldByName("ATIVO").setProviderFlags(defaultFlags | pfHidden);
        form.SetFlagKey(data, row.keys);
        EXPECT_EQ(data.flags("CODIGO"), row.codigo) << row.name;
        EXPECT_EQ(data.flags("DESCRICAO"), row.descricao) << row.name;
        EXPECT_EQ(data.flags("ATIVO"), row.ativo) << row.name;
    }
}

TEST(GlobalForm, SetFlagFieldReplacesTheFlagsAndClearsRequired) {
    TCF_Global_Form7 form;
    FamilyData data;
    for (const char* name : {"CODIGO", "DESCRICAO", "ATIVO"})
        data.fieldByName(name).setRequired(true);
    // Here "descricao" still finds DESCRICAO, so this helper ignores case. The named fields get
    // exactly pfHidden and lose required, while CODIGO keeps both its flags and its required mark.
    form.SetFlagField(data, {"descricao", "ATIVO"}, pfHidden);
    EXPECT_EQ(data.flags("CODIGO"), defaultFlags);
    EXPECT_TRUE(data.fieldByName("CODIGO").required());
    for (const char* name : {"DESCRICAO", "ATIVO"}) {
        EXPECT_EQ(data.flags(name), ProviderFlags(pfHidden)) << name;
        EXPECT_FALSE(data.fieldByName(name).required()) << name;
    }
}

TEST(GlobalForm, SetFlagFieldStopsAtAMissingField) {
    TCF_Global_Form7 form;
    FamilyData data;
    // Names are handled in order: CODIGO is set before the unknown name throws DbError, and ATIVO,
    // after it, keeps defaultFlags.
    EXPECT_THROW(form.SetFlagField(data, {"CODIGO", "NAO_EXISTE", "ATIVO"}, pfInKey),
                 dbaccess::DbError);
    EXPECT_EQ(data.flags("CODIGO"), ProviderFlags(pfInKey));
    EXPECT_EQ(data.flags("ATIVO"), defaultFlags);
}

} // namespace
