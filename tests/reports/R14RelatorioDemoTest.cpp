#include "PaginaInspecionada.h"
#include "RelatorioImpresso.h"

#include "data/DemoPlantFile.h"
#include "dbaccess/Query.h"
#include "erpdb/demo/DemoLogo.h"
#include "reports/R14Queries.h"

#include <gtest/gtest.h>

namespace {

// The first page of the report on the demo plant, as the plant would read it: every text
// whole in its box and no text over another. R14_RENDER_DIR=<dir> also writes its pages as
// pictures to look at.
TEST(R14RelatorioDemo, FirstPageShowsEveryTextWholeAndApart) {
    const auto connection = DemoPlantFile::shared().connect();
    dbaccess::Query linhas(*connection);
    linhas.setSql(R14Queries::Q_LinhaProducao());
    linhas.open();
    ASSERT_FALSE(linhas.isEmpty());

    Impressao impressao;
    impressao.filtro.IdLinhaProducao =
        linhas.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat();
    impressao.logotipo = [] { return QImage::fromData(erpdb::demo::demoLogoPng()); };
    const reportengine::Document paginas = imprimir(*connection, impressao);
    renderizarSePedido(paginas, QStringLiteral("demo"));

    ASSERT_GT(paginas.pageCount(), 1);
    EXPECT_EQ(textosCortados(paginas, 0), std::vector<std::string>());
    EXPECT_EQ(textosSobrepostos(paginas, 0), std::vector<std::string>());
}

} // namespace
