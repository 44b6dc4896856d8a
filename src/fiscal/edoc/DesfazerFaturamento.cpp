#include "fiscal/edoc/DesfazerFaturamento.h"

#include "fiscal/edoc/DesfazerFaturamento.sql.h"
#include "fiscal/edoc/U_eDoc.h"

#include "logistics/integracao/Reclassificacao.h"

using sql = DesfazerFaturamento_sql;

void verificaSelecaoFaturamento(TF_eDoc& console, TQuery& selecao)
{
    bool bloqueia = false;
    int linhas = 0;
    for (TDataSet& nota : selecao) {
        ++linhas;
        double faturadoEmOutro = 0;
        if (nota.FindField("ID_NOTA_FISCAL")) {
            try {
                faturadoEmOutro = BuscaCampo("TALVO_MAT.NOTA_SAIDA", "SEQUENCIAL_PEDIDO_FATURADO", "ID_NOTA_FISCAL",
                                             nota["ID_NOTA_FISCAL"])
                                      .AsFloat();
            } catch (const std::exception&) {
            }
        }
        const bool terceiro =
            nota.FindField("CTE_IMPORTADO_TERCEIRO") && nota["CTE_IMPORTADO_TERCEIRO"].AsInteger() == 1;
        const bool reentrega = nota.FindField("REENTREGA") && nota["REENTREGA"].AsString() == "Sim";
        if (!(faturadoEmOutro > 0 || terceiro || reentrega) && nota["SITUACAO"].AsString() != "D")
            bloqueia = true;
    }
    const bool mdfe = console.abaMDFeAtiva();
    const bool cte = !mdfe && console.abaCTeAtiva();
    if (linhas == 0)
        Refuse(mdfe  ? "Selecione um MDFe para processeguir!"
               : cte ? "Selecione um CTe para prosseguir!"
                     : "Selecione uma nota para prosseguir!");
    if (bloqueia)
        Refuse(mdfe  ? "Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!"
               : cte ? "Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!"
                     : "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!");
}

bool RomaneioPossuiItemContaCorrente(double sequencial_romaneio)
{
    return SelectValue(sql::RomaneioPossuiItemContaCorrente, {{"SEQUENCIAL_ROMANEIO", sequencial_romaneio}})
               .AsInteger() > 0;
}

void notificarReclassificacao(const QString& romaneio, const QString& operacao)
{
    try {
        if (!RomaneioPossuiItemContaCorrente(TextoParaNumero(romaneio, 0)) ||
            !ExisteIntegracaoApi("BrantovaWebhooks", "Reclassificacao"))
            return;
        const QString resultado = TReclassificacao().Post_Reclassificacao(romaneio, operacao, "FAT", "N");
        if (resultado != "OK")
            throw Exception(resultado);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        throw Exception("Erro ao comunicar com o WebHooks \r" + QString::fromUtf8(erro.what()));
    }
}

void recalcularControleIcmsStRetido(double sequencial_nota_saida)
{
    auto controles = CriaQuery(sql::ControleComEntrada, {{"SEQUENCIAL_NOTA_SAIDA", sequencial_nota_saida}});
    if (controles.IsEmpty() || controles["SEQUENCIAL_NOTA_ENTRADA"].AsFloat() == 0)
        return;
    for (TDataSet& controle : controles) {
        const double restante = controle["QUANTIDADE_ENTRADA"].AsFloat() - controle["UTILIZADAS_OUTRAS"].AsFloat();
        if (restante > 0 && !controle["PRIMEIRO_OUTRAS"].IsNull())
            ExecSQL(sql::AtualizaDisponiveis,
                    {{"DISPONIVEIS", restante}, {"ID_CONTROLE_ICMSST_RETIDO", controle["PRIMEIRO_OUTRAS"]}});
    }
}

void excluirControleICMSSTRetido(double sequencial_nota_saida)
{
    ExecSQL(sql::ExcluiControle, {{"P_NOTA_SAIDA", sequencial_nota_saida}});
}

void btnDesfazerClick(TF_eDoc& console)
{
    verificaSelecaoFaturamento(console, console.selecionarNFe());
    ConfirmOrAbort("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
    TQuery& romaneio = console.Q_Romaneio;
    if (romaneio.FindField("QTDE_REENTREGA") && romaneio["QTDE_REENTREGA"].AsInteger() > 0 &&
        romaneio["QTDE_REENTREGA"].AsInteger() != console.V_QtdeReentradaSelecionado)
        ConfirmOrAbort(
            "Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?");
    console.habilitarBotoes(false, false);
    TDatabase& banco = DefaultDatabase();
    TQuery controles(sql::Q_VerificaControle);
    for (const GridRow& linha : console.GridRomaneio.Rows()) {
        if (linha["SEL"].AsInteger() != 1)
            continue;
        const Variant nota = linha["SEQUENCIAL_NOTA_SAIDA"];
        try {
            // Each note's own controls, read before its invoice is undone.
            controles.Reopen({{"P_NOTA_SAIDA", nota}});
            banco.StartTransaction();
            notificarReclassificacao(linha["SEQUENCIAL_ROMANEIO"].AsString(), "D");
            ExecSQL(sql::DesfazFaturamento, {{"SEQ_ROMANEIO", linha["SEQUENCIAL_ROMANEIO"]},
                                             {"SEQUENCIAL_PEDIDO", linha["SEQUENCIAL_PEDIDO"]}});
            if (linha["REENTREGA"].AsString() == "Não" && !controles.IsEmpty()) {
                for (controles.First(); !controles.Eof(); controles.Next())
                    recalcularControleIcmsStRetido(nota.AsFloat());
                excluirControleICMSSTRetido(nota.AsFloat());
            }
            banco.Commit();
        } catch (...) {
            if (banco.InTransaction())
                banco.Rollback();
            console.habilitarBotoes(true, true);
            console.atualizarSelecao(console.selecionarNFe());
            throw;
        }
    }
    Inform("Processamento Concluído!");
    console.atualizarSelecao(console.selecionarNFe());
    console.habilitarBotoes(true, false);
}
