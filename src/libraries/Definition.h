// Makes a library out of its table. Include it once, after defining LIBRARY_NAME and LIBRARY_TABLE.
//
// The table has a line for each thing that the library offers, after the #include that declares it:
//
//     SCREEN(ex_titulo_receber, F_Titulo_Receber_Novo)         an entry point that opens a screen
//     ROUTINE1(ex_processar_retorno_itau, RetornoItau)         one that forwards to `void RetornoItau(A&)`
//     ROUTINE2(ex_impressao_boleto_x, ImprimeBoleto<X>)        one that forwards to `void Routine(A&, B&)`
//     FORM(TF_MotivoDevolucao, F_MotivoDevolucao)              a screen that the host makes by its class name
//     SETUP(InstalaBoletosDosTitulos)                          a routine that DBSync runs, by which a module hands
//                                                              its work to the modules under it
//
// The build links the modules whose headers the table includes. The table is read four times; its headers, once.
#pragma once

#include "libraries/EntryPoints.h"

#define EXPORTED extern "C" __attribute__((visibility("default")))

// The entry points.

#define SCREEN(name, variable)                                                                                         \
    EXPORTED void name(void*, bool modal)                                                                              \
    {                                                                                                                  \
        EntryPoint::OpenScreen(variable, modal);                                                                       \
    }
#define ROUTINE1(name, ...)                                                                                            \
    EXPORTED void name(EntryPoint::Address<&__VA_ARGS__, 0> object)                                                    \
    {                                                                                                                  \
        EntryPoint::Forward(#name, &__VA_ARGS__, object);                                                              \
    }
#define ROUTINE2(name, ...)                                                                                            \
    EXPORTED void name(EntryPoint::Address<&__VA_ARGS__, 0> first, EntryPoint::Address<&__VA_ARGS__, 1> second)        \
    {                                                                                                                  \
        EntryPoint::Forward(#name, &__VA_ARGS__, first, second);                                                       \
    }
#define FORM(name, variable)
#define SETUP(routine)
#include LIBRARY_TABLE
#undef SCREEN
#undef ROUTINE1
#undef ROUTINE2

// The routines that a screen may call by a configured name.

#define SCREEN(name, variable)
#define ROUTINE1(name, ...) {#name, &name},
#define ROUTINE2(name, ...) {#name, &name},
static void* FindOwnExport(const QString& name, const std::type_info& signature)
{
    static const std::vector<EntryPoint::Export> exports{
#include LIBRARY_TABLE
    };
    return EntryPoint::Find(exports, name, signature);
}
#undef ROUTINE1
#undef ROUTINE2
#undef FORM

// The registered forms.

#define ROUTINE1(name, ...)
#define ROUTINE2(name, ...)
#define FORM(name, variable) {#name, variable},
static std::vector<FormClass> OwnForms()
{
    return {
#include LIBRARY_TABLE
    };
}
#undef FORM
#undef SETUP

// The set-up routines.

#define FORM(name, variable)
#define SETUP(routine) routine();
static void SetUp(){
#include LIBRARY_TABLE
}

EXPORTED EntryPoint::DBSync DBSync;
EXPORTED EntryPoint::LibExit LibExit;

void DBSync(void*, Session* session, void*)
{
    StartLibrary(session);
    FindExport = FindOwnExport;
    RegisterForms(LIBRARY_NAME, OwnForms());
    SetUp();
}

void LibExit()
{
    UnloadForms();
    StopLibrary();
}
