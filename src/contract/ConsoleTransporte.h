// Which of the e-document console's freight and service-invoice tabs a host screen opens, and for which company. The
// caller writes the documents' ids under the tab's key of TALVO.CLAUSULA_IN first: 15 for CT-e, 14 for trips, 16 for
// MDF-e, 20 for the NFS-e' note ids.
//
//     void AbreConsoleTransporte(TConsoleTransporte& abertura);
#pragma once

struct TConsoleTransporte {
    enum Aba { CTe, Viagem, MDFe, NFSe };
    static constexpr int ChaveNFSe = 20;
    Aba aba = CTe;
    int codigoEmpresa = 0;
};
