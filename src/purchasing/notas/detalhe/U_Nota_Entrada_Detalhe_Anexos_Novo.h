// The files attached to an incoming invoice: the entry of one, and the editor's tab that lists them with those of the
// note's payable titles, stores the note's own and opens any of them.
#pragma once

#include "frame/Frame.h"
#include "frame/dialogs/U_Anexo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Anexos_Novo.sql.h"

class TF_Nota_Entrada_Detalhe_Anexos_Novo : public TF_Anexo {
public:
    TF_Nota_Entrada_Detalhe_Anexos_Novo() : TF_Anexo("Detalhes Anexos") {}
};

inline FormVar<TF_Nota_Entrada_Detalhe_Anexos_Novo> F_Nota_Entrada_Detalhe_Anexos_Novo;

/// The attachments tab of the incoming-invoice editor. The note's own attachments are added, changed and deleted
/// here; its titles' are listed and opened only.
class TAnexosNota {
    using sql = U_Nota_Entrada_Detalhe_Anexos_Novo_sql;

public:
    explicit TAnexosNota(TF_DetailGrid2& editor);

    /// The attachments of the editor's note.
    void Abre();
    Layout Arranjo();

    /// Change and delete only for the note's own attachments, while the note is not closed, cancelled or returned.
    void HabilitaBotoes();
    void B_AdicionaAnexosClick();
    void B_ModificaAnexosClick();
    void B_ExcluiAnexosClick();

    TQuery Q_NotaEntradaAnexos;
    TSpeedButton B_AdicionaAnexos, B_ModificaAnexos, B_ExcluiAnexos;
    TDBGrid view_Anexos;

private:
    /// A note being typed is saved first, and stays in edit.
    void GravaNota();
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();

    TF_DetailGrid2& editor;
    /// The bytes of the file chosen in the dialog, read before the row is posted so that both are stored or neither.
    std::optional<QByteArray> arquivo;
};
