// The tax authority and the document server that the sample company's e-documents go to, on this machine.
#pragma once

#include "host/edoc/ArmazemXmlLocal.h"
#include "host/edoc/ServidorEdocLocal.h"
#include "host/sefaz/CteLocal.h"
#include "host/sefaz/MdfeLocal.h"
#include "host/sefaz/SefazLocal.h"
#include "platform/core/Files.h"

struct ServicosEdocExemplo {
    std::unique_ptr<SefazLocal> sefaz;
    /// The CT-e and MDF-e authorities of company 1's own engines.
    std::unique_ptr<CteLocal> cte;
    std::unique_ptr<MdfeLocal> mdfe;
    std::unique_ptr<ServidorEdocLocal> servidor;
    /// The XML store of the document server's company, over TLS.
    std::unique_ptr<ArmazemXmlLocal> armazem;
    /// The NF-e engine settings of each company, by its code.
    QMap<int, QString> configuracoes;
    /// The key of the packaging supplier's NF-e to company 1.
    QString chaveRecebida;
    /// The key of its NF-e 1843, which only the head office's XML store holds.
    QString chaveGuardada;
    /// What the user must be told of the start: a record that could not be read, and was put aside.
    QStringList avisos;
};

/// Writes "nfeConfig.ini", "cteConfig.ini" and "mdfeConfig.ini", the certificate and the engines' folders in the
/// installation's folder (ProgramFolder, in the user's data folder) for the local engines of company 1, installs the
/// document server of company 2, and points both companies' parameters in the database file at them. The authority's
/// schemas come from the shared fiscal folder beside the project where there is one, else from "Esquemas/vm60"
/// ("Esquemas/cte", "Esquemas/mdfe") beside the executable. The authority knows the suppliers' notes that its
/// distribution service reported to the companies, and that service hands out three suppliers' notes (the shared
/// fiscal samples, else "Amostras" beside the executable) besides those it authorises, and to company 1 the packaging
/// supplier's NF-e 1842 of the first start and its NF-e 1810 of the day before, which the sample's list shows already,
/// each whole once company 1 has manifested on it. The supplier issues each note once: later starts hand out the same.
/// The document server's company reaches its XML store and the server's distribution over TLS, as its XML-store
/// settings say; company 1 reaches the same store, under the account of its own XML-store settings, for the import's
/// download of 1842 and its DANFE. The authorities keep what they answer for, from one run to the next, in the user's
/// data folder (PastaDasAutoridades), and the document server its documents in its own (PastaDoServidorEdoc), until the
/// sample company is made anew.
ServicosEdocExemplo IniciaServicosEdoc(const QString& banco, const QString& pastaPrograma = ProgramFolder());
/// "NF-e 4.00: <folder>" for each of the authority's schema packages (NF-e 4.00, CT-e 4.00, MDF-e 3.00) that is
/// neither in its folder beside the program nor in the shared fiscal folder beside the project; empty when all three
/// are at hand.
QStringList EsquemasAusentes();
/// What the host says once at its start when those folders are missing, naming them.
QString AvisoDosEsquemas(const QStringList& ausentes);
/// Where the authorities of the sample company keep what they have seen.
QString PastaDasAutoridades();
/// The document server's folder: its engines' settings, its DANFEs and the record of its documents.
QString PastaDoServidorEdoc();
