// The editor's tab of the documents that an incoming invoice refers to: incoming and outgoing notes (a whole load list
// at once), producer invoices and CT-e. The dialog fills a row; the checks and completion of a saved row are here.
#pragma once

#include "frame/Frame.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Documentos_Novo.sql.h"

class TF_Nota_Entrada_Detalhe_Novo;

enum class TTipo_Nota { tn_Entrada, tn_Saida };

class TDocumentosRelacionados {
    using sql = U_Nota_Entrada_Detalhe_Documentos_Novo_sql;

public:
    explicit TDocumentosRelacionados(TF_Nota_Entrada_Detalhe_Novo& editor);

    /// The documents of the editor's note, with the type combo locked while there are any.
    void Abre();
    Layout Arranjo();
    /// The tab became current: parameters, the locks and the columns that the type shows.
    void AtualizaAba();
    /// A closed or cancelled note's documents are only looked at; another's tab opens as its documents allow.
    void HabilitaPelaSituacao(const QString& situacao);

    void b_addDocumentosRelacionadosClick();
    void B_modificaRefClick();
    void b_delDocumentosRelacionadosClick();
    void dbcomboTipoCloseUp();
    void checkRateioManualClick();

    /// The key of the incoming or outgoing note typed in the current row, or -1 after saying why there is none.
    double sequencial_nota(TTipo_Nota kind);
    /// False after "Documento já relacionado!".
    bool verificaNotaRelacionada(const Variant& nota);
    /// Relating a load list or an outgoing note is not refused here: which relations the transshipment and the
    /// category's permission should refuse is not settled.
    bool verificaRomaneioRelacionado(const Variant& nota, const Variant& romaneio);
    /// The note's value not yet apportioned over its documents; 0 when nothing is left.
    Currency retornaValorPendenteRel();
    /// Refuses a share that takes the documents' sum beyond the note's value.
    void validaValorRateioDocRel();

    TQuery q_DocumentosRelacionados;
    TSpeedButton b_addDocumentosRelacionados, B_modificaRef, b_delDocumentosRelacionados;
    TDBGrid view_DocRelacionados;
    TMenuItem Adiciona, Modifica, Exclui;
    TPopupMenu PopupDocumentos;

private:
    void q_DocumentosRelacionadosAfterOpen();
    void q_DocumentosRelacionadosAfterInsert();
    void q_DocumentosRelacionadosBeforePost();
    /// The steps of each page of the dialog.
    void GravaCte();
    void GravaNotaEntrada();
    /// False when a whole load list was related and the dialog closes.
    bool GravaNotaSaida();
    void VerificaFreteNotaSaida();
    void GravaNotaProdutor();
    /// Relates every available note of the load list typed, each as a row of its own.
    void RelacionaRomaneio();
    /// The header is stored before the dialog works on it, and stays in edit.
    void GravaCabecalho();
    /// Opens the dialog on a new or the current row, then reads the list again.
    void AbreDialogo(bool novo);
    /// The column of the freight value, and of the issue or entry date, follow the type.
    void AjustaColunas();

    TF_Nota_Entrada_Detalhe_Novo& editor;
};
