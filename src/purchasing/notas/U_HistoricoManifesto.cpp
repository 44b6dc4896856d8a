/*
 * Shows the manifestation events recorded for one access key, and opens that dialog from the
 * incoming notes screen. Abre keeps the key and runs the query with it, and B_GravaClick runs it
 * again with the kept key, so Abre has to come first. The opener picks the key by the active tab.
 */
#include "purchasing/notas/U_HistoricoManifesto.h"

#include "frame/dialogs/U_Texto.h"
#include "platform/ui/Layout.h"
#include "purchasing/notas/U_HistoricoManifesto.sql.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"

using sql = U_HistoricoManifesto_sql;

TF_HistoricoManifesto::TF_HistoricoManifesto() : TF_DetailGrid5("Histórico de Manifestação do Destinatário")
{
    Q_Historico.SetSQL(sql::Q_Historico);
    B_Grava.SetCaption("&Sincronizar");
    B_Grava.SetHint("Envia Ciencia da Operação para verificar situação da nota");
    B_Novo.SetVisible(false);
    Novo1.SetVisible(false);
    view_Historico.SetColumns({
        {"ID_HISTORICO_MANIFESTO", "Id", Col::Hidden},
        {"EVENTO", "Evento", Col::Hidden},
        {"CHAVE_ACESSO", "Chave", Col::Width{44}},
        {"DESCR_EVENTO", "Evento", Col::Width{24}},
        {"DATA_EVENTO", "Data Evento"},
        {"USUARIO", "Usuário"},
        {"JUSTIFICATIVA", "Justificativa", Col::Width{30}, Col::Button},
    });
    // The cell shows the start of a long justification; its button shows the whole.
    view_Historico["JUSTIFICATIVA"].OnButtonClick = [this] {
        MostraTexto("Justificativa", Q_Historico["JUSTIFICATIVA"].AsString());
    };
    SetSize(130, 30);
    SetBody(Column{view_Historico, lbRetorno, DBMemo1});
}

void TF_HistoricoManifesto::Abre(const QString& novaChave)
{
    // Kept for B_GravaClick, which passes this same member back in; the assignment to itself
    // leaves it unchanged.
    chave = novaChave;
    Q_Historico.Reopen({{"CHAVE", chave}});
}

void TF_HistoricoManifesto::B_GravaClick()
{
    Abre(chave);
}

void TF_Nota_Entrada_Novo::cxEditRepository1ButtonItem1PropertiesButtonClick()
{
    // The form is filled completely before ShowModal, which returns only when the user closes it.
    auto historico = F_HistoricoManifesto.Scoped();
    // From the notes the history can be read again; from the documents found it is only looked at.
    if (pgPrincipal.ActivePage() == &tsNotasEntrada) {
        historico->B_Grava.SetVisible(true);
        // Species and company are handed over only on this branch, where the button that reads
        // again is visible.
        historico->sEspecie = MainTable["ESPECIE"].AsString();
        historico->empresa = Combo_Empresa.KeyValue().AsString();
        historico->Abre(MainTable["CHAVE_ACESSO_NFE"].AsString());
    } else {
        historico->B_Grava.SetVisible(false);
        historico->Abre(Q_ImportaXML["CHAVE"].AsString());
    }
    historico->ShowModal();
}
