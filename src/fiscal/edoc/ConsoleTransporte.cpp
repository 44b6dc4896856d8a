/*
 * Turns a host's request into a console for its company and one call that opens the requested tab.
 */
#include "fiscal/edoc/ConsoleTransporte.h"

#include "fiscal/edoc/ControleTipoDocumento.h"

void AbreConsoleTransporte(TConsoleTransporte& abertura)
{
    const bool mdfe = abertura.aba == TConsoleTransporte::MDFe;
    // The console is created with 2 for the MDF-e tab and with 0 for the other four, before the
    // switch picks the tab.
    IImplementsEdoc& console = criarGerenciadorEdoc(mdfe ? 2 : 0, abertura.codigoEmpresa);
    switch (abertura.aba) {
    case TConsoleTransporte::CTe:
        console.gerenciarCTe();
        break;
    case TConsoleTransporte::Viagem:
        console.gerenciarViagem();
        break;
    case TConsoleTransporte::MDFe:
        console.gerenciarMDFe();
        break;
    case TConsoleTransporte::NFSe:
        console.gerenciarNFSe(TConsoleTransporte::ChaveNFSe);
        break;
    case TConsoleTransporte::NFe:
        console.gerenciarNFe(abertura.idNotaFiscal);
        break;
    }
}
