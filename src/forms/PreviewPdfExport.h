#pragma once

#include "PreviewExport.h"

#include <memory>

namespace reportengine {
struct Document;
}

namespace forms {

// The pages shown in the preview, as they are, written to a PDF file.
PreviewExport pdfExport(std::shared_ptr<const reportengine::Document> pages);

} // namespace forms
