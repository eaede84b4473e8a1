#pragma once

#include <QByteArray>

namespace erpdb::demo {

// The emblem of the first demo company, a small PNG as the plant keeps in LOGOTIPO.
QByteArray demoLogoPng();

} // namespace erpdb::demo
