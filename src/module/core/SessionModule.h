#pragma once

class QObject;
class TGlobal_Library;

namespace boundary {

// Creates the session module Global_Library, owned by the module's application object.
void createSessionModule(QObject* owner);

// Clears the reference to Global_Library, then frees it, closing both connections. Once
// freed, a further call does nothing.
void releaseSessionModule();

// Global_Library; throws DbError once it has been released.
TGlobal_Library& sessionModule();

} // namespace boundary
