// The note's totals and weights: the total worked from its parts, the items' sums taken into the header, and the
// weights of the items.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Novo_sql;

namespace {

double Valor(const TField& campo)
{
    // An empty field counts as 0, so the sums and comparisons below need no null checks of their
    // own.
    return campo.IsNull() ? 0 : campo.AsFloat();
}

} // namespace

// On entering the products or expenses field the old amount goes into Sessao, and on leaving it
// the new one does. The exits refresh the total before RecalculaImpostoItens runs.
void TF_Nota_Entrada_Detalhe_Novo::LigaTotais()
{
    Totais.DBEdit7.OnEnter = [this] {
        // Must be read before the field is set to 0 further down, or the old amount would be lost.
        Sessao.old_total_produtos = Valor(MainTable["TOTAL_PRODUTOS"]);
        if (Sessao.FsolicitarBoletimOcorrencia != 1)
            return;
        // Such a note's products come from its bulletins.
        Q_BO.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
        if (!Q_BO.IsEmpty())
            Refuse(
                "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de "
                "Entrada ");
        if (!MainTable->Editing())
            MainTable->Edit();
        MainTable["TOTAL_PRODUTOS"] = 0;
    };
    Totais.DBEdit9.OnEnter = [this] { Sessao.old_despesas_acessorias = Valor(MainTable["DESPESAS_ACESSORIAS"]); };
    Totais.DBEdit7.OnExit = [this] {
        if (!MainTable->Editing())
            return;
        Sessao.new_total_produtos = Valor(MainTable["TOTAL_PRODUTOS"]);
        // Without a positive products amount the note keeps its current total, but the items'
        // taxes are still recalculated.
        if (Sessao.new_total_produtos > 0)
            Valor_Total();
        RecalculaImpostoItens();
    };
    Totais.DBEdit9.OnExit = [this] {
        if (!MainTable->Editing())
            return;
        Sessao.new_despesas_acessorias = Valor(MainTable["DESPESAS_ACESSORIAS"]);
        if (Valor(MainTable["TOTAL_PRODUTOS"]) > 0)
            Valor_Total();
        RecalculaImpostoItens();
    };
    Totais.DBEdit8.OnExit = [this] {
        if (!MainTable->Editing())
            return;
        // Only the new discount is recorded; this field has no entry handler here that keeps the
        // old one.
        Sessao.new_descontos = Valor(MainTable["DESCONTOS"]);
        if (Valor(MainTable["TOTAL_PRODUTOS"]) > 0)
            Valor_Total();
        RecalculaImpostoItens();
    };
    // These fields change the total only, so their exit doesn't recalculate the items' taxes. One
    // handler serves them all, as it captures nothing of the loop.
    for (TControl* valor :
         std::initializer_list<TControl*>{&Totais.DBEdit6, &Totais.DBEdit26, &Totais.DBEdit27, &Totais.DBEdit29})
        valor->OnExit = [this] {
            if (MainTable->Editing())
                Valor_Total();
        };
    Totais.DBEdit10.OnEnter = [this] {
        if (MainTable->Editing())
            Valor_Total();
    };
}

// Only the discount is subtracted. Products of 1000, a discount of 50, freight of 80 and IPI of 20
// give 1050, with the empty parts counting as 0.
void TF_Nota_Entrada_Detalhe_Novo::Valor_Total()
{
    // With this flag set the total is left untouched, whichever handler asked for it.
    if (Sessao.v_nf_importacao_cat108)
        return;
    TQuery& nota = *MainTable;
    if (!nota.Editing())
        nota.Edit();
    // An error leaves the total as it was and reaches the error handler: a total of 0 would be saved.
    nota["VALOR_TOTAL"] = Valor(nota["TOTAL_PRODUTOS"]) - Valor(nota["DESCONTOS"]) + Valor(nota["FRETE"]) +
                          Valor(nota["DESPESAS_ACESSORIAS"]) + Valor(nota["VALOR_IPI"]) +
                          Valor(nota["VICMSMONORETEN"]) + Valor(nota["SUBSTITUICAO_ICMS"]) +
                          Valor(nota["VALOR_SERVICO"]);
}

// Overwrites the header's amounts with the items' sums and saves. VALOR_TOTAL isn't worked out
// here; that is left to Valor_Total.
void TF_Nota_Entrada_Detalhe_Novo::AtualizaValorNota()
{
    TQuery& nota = *MainTable;
    const auto somas = CriaQuery(sql::SomasDosItens, {{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    if (!nota.Editing())
        nota.Edit();
    nota["SUBSTITUICAO_ICMS"] = somas["VALOR_ICMS_ST"].Value();
    nota["FRETE"] = somas["VALOR_FRETE"].Value();
    nota["VALOR_IMPOSTO_IMPORTACAO"] = somas["VALOR_IMPOSTO_IMPORTACAO"].Value();
    nota["VICMSMONORETEN"] = somas["VICMSMONORETEN"].Value();
    nota["QBCMONORETEN"] = somas["QBCMONORETEN"].Value();
    Grava();
    // The note is put back into edit after the save, so the caller can go on writing to its
    // fields.
    nota.Edit();
}

// Unlike AtualizaValorNota, this doesn't save: the weights stay pending in the open edit until the
// note is saved elsewhere.
void TF_Nota_Entrada_Detalhe_Novo::PesoNota()
{
    TQuery& nota = *MainTable;
    const auto pesos = CriaQuery(sql::PesosDosItens, {{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    if (!nota.Editing())
        nota.Edit();
    nota["PESO_LIQUIDO"] = pesos["PESO_LIQUIDO"].Value();
    nota["PESO_BRUTO"] = pesos["PESO_BRUTO"].Value();
}
