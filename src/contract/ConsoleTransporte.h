// Which of the e-document console's tabs a host screen opens, and for which company. For the freight and
// service-invoice tabs the caller writes the documents' ids under the tab's key of TALVO.CLAUSULA_IN first: 15 for
// CT-e, 14 for trips, 16 for MDF-e, 20 for the NFS-e' note ids; the NF-e tab shows the one note `idNotaFiscal`.
//
//     void AbreConsoleTransporte(TConsoleTransporte& abertura);
#pragma once

struct TConsoleTransporte {
    enum Aba { CTe, Viagem, MDFe, NFSe, NFe };
    static constexpr int ChaveNFSe = 20;
    Aba aba = CTe;
    int codigoEmpresa = 0;
    int idNotaFiscal = 0;
};
