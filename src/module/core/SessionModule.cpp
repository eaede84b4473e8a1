#include "SessionModule.h"

#include "data/U_Global_Library.h"
#include "dbaccess/DbError.h"

#include <memory>
#include <utility>

namespace boundary {

void createSessionModule(QObject* owner) {
    Global_Library = new TGlobal_Library(owner);
}

void releaseSessionModule() {
    // Nothing may reach the session module through the reference while it is being freed.
    const std::unique_ptr<TGlobal_Library> released(std::exchange(Global_Library, nullptr));
}

TGlobal_Library& sessionModule() {
    if (!Global_Library)
        throw dbaccess::DbError(
            QStringLiteral("O módulo já foi encerrado: não há sessão com o banco de dados."));
    return *Global_Library;
}

} // namespace boundary
