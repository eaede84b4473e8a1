#pragma once

namespace boundary {

class ApplicationObject;

// The report entry: a new report window, owned by the module's application object and
// remembered as the last one made, shown modal (and freed once it closes, whatever its
// clock check said) or modeless (freed when the user closes it, or with the application object).
void openReportWindow(ApplicationObject& owner, bool Modal);

} // namespace boundary
