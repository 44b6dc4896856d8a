/*
 * Connects the title editor's boleto hooks to the code that carries them out, and implements the
 * hook that sends a boleto. LigaBoletosDoTitulo stores callables in the shared BoletosDosTitulos
 * object, so the hooks have these actions only after it has run. Sending takes the path of a
 * boleto file from the boleto engine, describes the title as an entity with text tags, and hands
 * both to a modal notification dialog.
 */
#include "finance/receivables/boletos/AcoesTitulo.h"

#include "finance/receivables/boletos/AcoesTitulo.sql.h"
#include "finance/receivables/boletos/BoletoPefin.h"
#include "finance/receivables/boletos/GeracaoBoleto.h"
#include "finance/receivables/boletos/U_Notify.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/receivables/titles/AcoesBoleto.h"

#include <QFileInfo>

using sql = AcoesTitulo_sql;

void EnviaBoletoTitulo(const TDataSet& titulo, const TDataSet& parametro)
{
    const Variant chave = titulo["CHAVE"].Value();
    const QString caminho = TF_eDocImpressaoBoleto().carregarBoleto(chave);
    // An empty path means that there is no file to attach, so the action stops here, before the
    // dialog is created.
    if (caminho.isEmpty())
        Raise("Não foi possível gravar o boleto do título " + titulo["NUMERO_TITULO"].AsString() +
              " na pasta temporária.");
    const QString nome = QFileInfo(caminho).fileName();

    TEntidade entidade;
    entidade.idEntidade = titulo["ID_ENTIDADE"].Value();
    // The column names double as tag names: EMPRESA_UF fills <EMPRESA_UF>. The customer's tags
    // further down are written out singly because their names differ from the columns.
    for (const char* coluna :
         {"EMPRESA_CNPJ", "EMPRESA_RAZAO_SOCIAL", "EMPRESA_ENDERECO", "EMPRESA_CEP", "EMPRESA_UF", "EMPRESA_CIDADE"})
        entidade.adicionarTag("<" + QString(coluna) + ">", titulo[coluna].AsString());
    entidade.adicionarTag("<LISTA_ANEXO>", nome);
    entidade.adicionarTag("<CLIENTE_CNPJ>", titulo["CLIENTE_CNPJ"].AsString());
    entidade.adicionarTag("<CLIENTE_RAZAO_SOCIAL>", titulo["RAZAO_SOCIAL_CLIENTE"].AsString());
    // These tags are given an empty value: this action has one title at hand and works out no
    // customer totals and no remittance data.
    for (const char* vazia : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                              "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                              "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>", "<DATA_REMESSA>",
                              "<CONTA_REMESSA>", "<AGENCIA_REMESSA>", "<CLIENTE_TITULOS_VENCIMENTO_DIA>"})
        entidade.adicionarTag(vazia, "");
    entidade.adicionarTag("<RAZAO_SOCIAL_REPRESENTANTE>", titulo["RAZAO_SOCIAL_REPRESENTANTE"].AsString());
    entidade.adicionarTag("<TITULO_NUMERO_NOTA>", titulo["NOTA_SAIDA"].AsString());
    entidade.adicionarTag("<TITULO_DATA_VENCIMENTO>", titulo["DATA_VENCIMENTO"].AsString());

    auto dialogo = F_Notify.Scoped();
    dialogo->gerenciarNotificacoes(1, "TALVO_VEN.ENTIDADE", {entidade}, titulo["CODIGO_EMPRESA"].Value(), true);
    // The attachment is tied to the entity by the id set above, so the entity given to the dialog
    // and this call must carry the same one.
    dialogo->adicionarAnexo({nome, caminho, getTamanhoArquivoFormatado(caminho)}, entidade.idEntidade.AsInteger());
    if (parametro["ENVIAR_EMAIL_BOLETO"].AsInteger() == 1) {
        auto texto = CriaQuery(sql::TextoBoleto, {{"TEXTO", parametro["ID_AUTO_TEXTO"].Value()}});
        dialogo->edtAssunto.SetText(texto["ASSUNTO"].AsString());
        dialogo->meMensagens.Add(texto["MENSAGEM"].AsString());
    }
    dialogo->ShowModal();
}

void LigaBoletosDoTitulo()
{
    BoletosDosTitulos.Visualiza = [](const Variant&, const Variant& titulo) {
        TF_eDocImpressaoBoleto().ImprimeBoletoGerado(titulo, true);
    };
    // The dialog lives only inside this callable, so its answer is read after ShowModal returns
    // and before the dialog goes out of scope.
    BoletosDosTitulos.Atualiza = [](const Variant& titulo, bool valorDocumento) {
        auto dialogo = F_Titulo_Receber_Novo_Detalhe_Boleto.Scoped();
        dialogo->setSequencialTitulo(titulo);
        dialogo->habilitaOpcaoValorDocumento(valorDocumento);
        dialogo->ShowModal();
        return dialogo->getNovoBoletoGerado();
    };
    BoletosDosTitulos.Envia = EnviaBoletoTitulo;
    BoletosDosTitulos.Complementa = [](const Variant&, const QString& origem) { MostraBoletoComplementar(origem); };
    BoletosDosTitulos.VisualizaPefin = [](const Variant& item, bool lote) { VisualizaBoletoPefin(item, lote); };
}
