// The print pipeline of the engines whose report data are schema-driven data sets (the DACTE, the DAMDFE): each
// document of an XML cut out and wrapped in its processed form, its modal loaded into the modal's own data sets, and
// all of them, with the sets that the engine computes, turned into the report tables whose JSON the renderer reads.
//
// What sets one engine's print apart is a TKitLeiauteRelatorio:
//   - the document's elements: Info ("infCte", "infMDFe"), Protocolo ("protCTe", "protMDFe"), Raiz ("cteProc",
//     "mdfeProc") and Documento ("CTe", "MDFe") with their Namespace;
//   - the modals, in the order of their codes in the element "modal" (1 the first), with the mapping section of each
//     ("MODAL_RODO"); the modal's principal data set hangs under the document's by the field LigacaoModal + the
//     document set's name ("HANDLE_cteProc"), which holds the document set's CampoMestreModal ("HANDLE" for the CT-e,
//     "XSDDS_ID" for the MDF-e);
//   - the texts of its report errors, and Falhar, which raises them as the engine's own class.
#pragma once

#include "componentes/kit/KitDadosRelatorio.h"
#include "componentes/kit/xsd/KitXsdFacade.h"

#include <functional>
#include <memory>
#include <vector>

struct TKitModalRelatorio {
    QString Nome;  ///< the element under infModal: "rodo"
    QString Secao; ///< of the mapping file: "MODAL_RODO"
};

struct TKitLeiauteRelatorio {
    QString Info;
    QString Protocolo;
    QString Raiz;
    QString Documento;
    QString Namespace;
    QString LigacaoModal = "HANDLE_";
    QString CampoMestreModal = "HANDLE";
    std::vector<TKitModalRelatorio> Modais;

    QString ConteudoInvalido;  ///< %1: the document's number, from 1
    QString ModalAusente;      ///< no element "modal"
    QString ModalNaoSuportado; ///< %1: the code, or the element under infModal
    QString ModaisDemais;      ///< infModal holds more than one element
    std::function<void(const QString&)> Falhar;
};

class TKitRelatorioXsd {
public:
    explicit TKitRelatorioXsd(TKitLeiauteRelatorio leiaute) : leiaute(std::move(leiaute)) {}

    const TKitLeiauteRelatorio& Leiaute() const { return leiaute; }

    /// The occurrences of "<" + Info + " ".
    int ContarDocumentos(const QString& xml) const;
    /// The i-th document (from 0), from its Info to the end of its Protocolo, or of its Info; empty past the last.
    /// `fim`, when given, is where the part ends in the XML.
    QString TrechoDocumento(int i, const QString& xml, bool comProtocolo, qsizetype* fim = nullptr) const;
    /// A part cut out by TrechoDocumento, wrapped as the processed document: Raiz with the namespace, then
    /// Documento around the part when it has no protocol.
    QString Envelope(const QString& trecho, bool autorizado) const;

    /// One schema data set for each modal, from its section of the mapping file, made by `criar`.
    void CriarModais(const QString& mappingFile, const std::function<std::unique_ptr<TKitXsdFacade>()>& criar);
    /// Loads the modal of each document (the parts cut out without protocol, in the order of the document set's
    /// records) into its data sets, checking it as the report errors say. Without infModal nothing is loaded.
    void CarregarModais(const TKitXsdFacade& dados, const QStringList& documentos, int modaisAceitos);
    TKitXsdFacade* Modal(const QString& nome) const;
    /// Loads the XML into the data sets of that modal (or other part of the document), under the record of the
    /// document set counted from 0.
    void CarregarDetalhe(const QString& nome, const QString& xml, const TKitXsdFacade& dados, int documento);

    /// The report tables of the report data's sets and of the modals' sets, each detail under its master; a modal set
    /// whose name is taken already is named with "_" and the modal's name.
    void Copiar(TKitXsdFacade& dados);
    /// A set of the engine's own, under the document set.
    TKitReportDataSet& Adicionar(const QString& nome, const QStringList& campos, const QString& ligacao);
    /// Null when there is none.
    TKitReportDataSet* PorNome(const QString& nome) const;
    /// The document set's table: the first of the list.
    TKitReportDataSet& Documentos() const { return *tabelas.front(); }
    QList<TKitReportDataSet*> Fontes() const;
    /// Only the rows of `detalhe` that belong to that row of its master.
    static QList<int> LinhasDe(const TKitReportDataSet& detalhe, int linhaMestre);
    /// The JSON of every table, in order.
    QString Serializar() const { return SerializarDataSetsJSON(Fontes()); }

    /// Frees the tables and the modals' data sets.
    void Liberar();

private:
    TKitReportDataSet& CopiarDataSet(const TKitXsdClientDataSet& origem, const QString& nome);

    TKitLeiauteRelatorio leiaute;
    std::vector<std::pair<QString, std::unique_ptr<TKitXsdFacade>>> modais;
    /// For each modal, the document set's CampoMestreModal of each of its principal's rows.
    QHash<QString, QStringList> documentoDoModal;
    std::vector<std::unique_ptr<TKitReportDataSet>> tabelas;
    QHash<const TKitXsdClientDataSet*, TKitReportDataSet*> copias;
};
