#pragma once

// The module's boundary with its host: four functions with C linkage, called in this order:
// DBSyncXE once, SetEmpresa when the host picks a company, the report entry as often as the
// user asks for the report, LibExit once before the library is unloaded. None returns an
// error: a failure escapes as a C++ exception deriving from std::exception.

// The host was built for 32-bit x86 with a register convention: the first three integer
// arguments in EAX, EDX and ECX, the others (and any double) on the stack, removed by the
// callee. On x86-64 the platform's own convention applies.
#if defined(__i386__)
#define R14_CALL __attribute__((regparm(3), stdcall))
#else
#define R14_CALL
#endif

#define R14_EXPORT __attribute__((visibility("default")))

extern "C" {

// Opens the module's session on the database that the connection-parameter text names
// ("KEY=value" lines in the system's 8-bit encoding); the first two arguments are not read.
R14_EXPORT void R14_CALL DBSyncXE(void* reservado1, void* reservado2, const char* parametros);

// Makes codigo_empresa the company of the open session.
R14_EXPORT void R14_CALL SetEmpresa(double codigo_empresa);

// Opens the report window "R14 - Mapeamento Expedição Quartos"; modal, it returns once the
// window has closed. The first argument is not read.
R14_EXPORT void R14_CALL Ex_F_RMapeamentoExpedicaoQuartosV8(void* reservado, bool Modal);

// Frees the session module, closing its connections, before the host unloads the library.
R14_EXPORT void R14_CALL LibExit();
}
