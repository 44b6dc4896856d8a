/*
 * Shows the boleto of a batch item by having the database make a title for it, running the boleto
 * engine over that title and then removing it. The removal is written on both the success and the
 * failure path, so a new step between them belongs inside the try block.
 */
#include "finance/receivables/boletos/BoletoPefin.h"

#include "finance/receivables/boletos/BoletoPefin.sql.h"
#include "finance/receivables/boletos/GeracaoBoleto.h"
#include "frame/Consultas.h"
#include "platform/core/Errors.h"
#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

using sql = BoletoPefin_sql;

namespace {

/// The made-up title goes, whether its boleto was produced or not.
void RemoveTituloGerado(const Variant& item)
{
    // The title is looked up through the item, so an item without one deletes nothing.
    const Variant titulo = SelectValue(sql::TituloGerado, {{"ITEM", item}});
    if (!titulo.IsNull())
        ExecSQL(sql::ExcluiTituloGerado, {{"TITULO", titulo}});
    ExecSQL(sql::LimpaTituloGerado, {{"ITEM", item}});
}

} // namespace

void VisualizaBoletoPefin(const Variant& item, bool lote)
{
    auto dados = CriaQuery(sql::ItemPefin, {{"ITEM", item}});
    // Either closing field is enough to let the item through; it is refused only when both are
    // null.
    if (dados["DATA_FECHAMENTO"].IsNull() && dados["USUARIO_FECHAMENTO"].IsNull()) {
        MessageDlg("Atenção! Não é possivel visualizar o boleto pois a remessa " + dados["NUMERO_REMESSA"].AsString() +
                       " ainda não foi fechada. Por favor, verifique!",
                   Msg::Error);
        Abort();
    }

    TDatabase& banco = DefaultDatabase();
    // A transaction already open is used as it is. Both endings ask again whether one is active,
    // because the steps between may have ended it.
    if (!banco.InTransaction())
        IniciaTransacao(banco);
    try {
        const Variant titulo = ExecutaBloco(sql::GeraBoletoPefin, {{"ITEM", item}, {"TITULO", 0}})["TITULO"];
        ClausulaIn chave{10, {titulo}};
        TF_eDocImpressaoBoleto run;
        run.ImpressaoBoletoPelaTelaTituloReceber = lote;
        run.ID_SERASA_PEFIN_ITEM = item;
        run.Imprimir = 0;
        run.GerarBoleto("M", "N", 0, dados["DATA_BASE"].AsDateTime(), "", true, true, false);
        RemoveTituloGerado(item);
        if (banco.InTransaction())
            ConfirmaTransacao(banco);
    } catch (...) {
        if (banco.InTransaction())
            CancelaTransacao(banco);
        // The database block has already committed the title, which the rollback does not reach.
        EmTransacao([&] { RemoveTituloGerado(item); });
        throw;
    }
}
