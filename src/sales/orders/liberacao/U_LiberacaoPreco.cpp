/*
 * Lists one company's price releases and vets a release when it is posted. The search reopens the
 * releases and the company's parameters together, and the editor works on the current row of the
 * same MainTable. An insert fills the defaults; the post then checks entities, prices, bands,
 * table, condition and quantity in that order and leaves at the first refusal. The bands can be
 * applied twice, because the post may replace the previous price they were judged against.
 */
#include "sales/orders/liberacao/U_LiberacaoPreco.h"

#include "sales/orders/liberacao/RegrasLiberacao.h"
#include "sales/orders/liberacao/U_LiberacaoPreco.sql.h"
#include "sales/orders/liberacao/U_LiberacaoPrecoDetalhe.h"
#include "sales/orders/liberacao/U_LiberacaoPrecoProduto.h"

using sql = U_LiberacaoPreco_sql;

TF_LiberacaoPreco::TF_LiberacaoPreco() : TF_EntryGrid5("Liberação de Preço", sql::MainTable)
{
    Arrange();
    SetGrid(DBGrid1);
    SetEditor(F_LiberacaoPrecoDetalhe.Create(*this));

    MainTable.UpdateObject = {sql::IncluiLiberacao, sql::AlteraLiberacao, sql::ExcluiLiberacao};
    MainTable.AfterInsert = {this, &TF_LiberacaoPreco::MainTableAfterInsert};
    MainTable.BeforePost = {this, &TF_LiberacaoPreco::MainTableBeforePost};
    Q_Empresa.SetSQL(sql::Q_Empresa);
    Q_Empresa.Open();
    Q_Parametros.SetSQL(sql::Q_Parametros);
    DBLookupComboBox1.OnChange = {this, &TF_LiberacaoPreco::B_LocalizaClick};
    SpeedButton1.OnClick = {this, &TF_LiberacaoPreco::SpeedButton1Click};
}

void TF_LiberacaoPreco::FormShow()
{
    // The key is set before the search, which lists the releases of the company chosen here.
    DBLookupComboBox1.SetKeyValue(EmpresaAtual());
    B_LocalizaClick();
    TF_EntryGrid5::FormShow();
}

void TF_LiberacaoPreco::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    // Empresa() feeds both queries, so the releases shown and the setting behind
    // TabelaPrecoDescentralizada() belong to the same company.
    MainTable.Reopen({{"CODIGO_EMPRESA", Empresa()}});
    Q_Parametros.Reopen({{"CODIGO_EMPRESA", Empresa()}});
}

void TF_LiberacaoPreco::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    for (const char* campo : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "PRECO_CUSTO_ANTERIOR", "PRECO_CUSTO_LIBERADO"})
        MainTable.Field(campo).DisplayFormat = "##,###,##0.0000";
    MainTable.Field("COMISSAO").DisplayFormat = "##,###,##0.00";
}

void TF_LiberacaoPreco::MainTableAfterInsert()
{
    MainTable["ID_LIBERACAO_PRECO"] = ProximoSequencial("TALVO_VEN.SQ_LIBERACAO_PRECO");
    MainTable["CODIGO_EMPRESA"] = Empresa();
    MainTable["DATA"] = DataHoraServidor().DateOnly();
    for (const char* campo : {"ALTERA_COMISSAO", "ALTERA_PRECO_CUSTO", "VENDA_LIBERADA", "REDE"})
        MainTable[campo] = 0;
    MainTable["USUARIO_LIBERACAO"] = UsuarioBanco();

    // Where invoicing is computed by the third method, a release starts as a copy of the company's newest one.
    if (LeConfiguracao("CALCULO_FATURAMENTO") != "METODO_C")
        return;
    auto ultima = CriaQuery(sql::UltimaLiberacao, {{"CODIGO_EMPRESA", EmpresaAtual()}});
    if (ultima.IsEmpty())
        return;
    // The copy comes last, so a column that the statement returns replaces the default of the same
    // name set above.
    for (const TField* campo : ultima.Fields())
        MainTable[campo->FieldName()] = campo->Value();
}

void TF_LiberacaoPreco::MainTableBeforePost()
{
    // An entity code that names no entity is refused as inactive, with the message the user can act on, rather than
    // with the error of reading its empty id as a number.
    const auto inativa = [this](const char* campo) {
        // A missing or zero code passes here: this check is about inactive entities, not about
        // required ones.
        const Variant codigo = MainTable[campo].Value();
        if (codigo.IsNull() || codigo == 0)
            return false;
        const Variant id = BuscaCampo("TALVO_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE", codigo);
        return !EntidadeAtiva(id.AsInteger());
    };
    if (inativa("CODIGO_ENTIDADE_CLIENTE"))
        Refuse(ClienteInativo, Msg::Error);
    if (inativa("CODIGO_ENTIDADE_REPRESENTANTE"))
        Refuse(AgenteInativo, Msg::Error);

    auto& detalhe = *F_LiberacaoPrecoDetalhe;
    if (MainTable["SEQUENCIAL_PRODUTO"].IsNull())
        Refuse("Não foi informado o produto. Por favor, verifique!", detalhe.DBEdit2, Msg::Error);
    if (MainTable["PRECO_LIBERADO"].IsNull())
        Refuse("Não foi informado o Preço Liberado. Por favor, verifique!", detalhe.DBEdit4, Msg::Error);
    if (MainTable["PRECO_LIBERADO"].AsFloat() <= 0)
        Refuse(PrecoLiberadoNaoPositivo(MainTable["CODIGO_PRODUTO"].AsString()), detalhe.DBEdit4, Msg::Error);

    // The bands judge the previous price shown, before the table is checked.
    const auto faixas = [this] {
        // The mark is reset before the early return, so a price raised on a later save does not
        // keep the mark of an earlier one.
        MainTable["LIBERADO_PRECO_FORA_ALCADA"] = 0;
        const double anterior = MainTable["PRECO_ANTERIOR"].AsFloat(), liberado = MainTable["PRECO_LIBERADO"].AsFloat();
        if (anterior <= liberado)
            return;
        const TFaixaLiberacao faixa = AvaliaFaixaLiberacao(anterior, liberado);
        if (!faixa.aceita)
            Refuse(faixa.recusa);
        // A lowered price that the bands accept is signed by the user who saves it, who may not be
        // the one who inserted the release.
        MainTable["USUARIO_LIBERACAO"] = UsuarioBanco();
        MainTable["LIBERADO_PRECO_FORA_ALCADA"] = faixa.foraAlcada ? 1 : 0;
    };
    faixas();

    // The number is looked up within the release's own company when tables are decentralised, and
    // among all tables otherwise.
    const auto consulta = NaEmpresa(sql::TabelaDaLiberacao, {{"NUMERO_TABELA", MainTable["NUMERO_TABELA"].AsString()}},
                                    MainTable["CODIGO_EMPRESA"].Value(), TabelaPrecoDescentralizada());
    if (!Existe(consulta.sql, consulta.valores))
        Refuse("Tabela de Preço não existente ou não permitida para a empresa selecionada! ", Msg::Error);

    // An edit that leaves both the product and the table alone keeps the previous price it was
    // stored with, even if the table has changed since.
    const bool mudouProduto =
        MainTable["SEQUENCIAL_PRODUTO"].Value() != MainTable["SEQUENCIAL_PRODUTO"].OldValue() ||
        MainTable["SEQUENCIAL_TABELA_PRECO"].Value() != MainTable["SEQUENCIAL_TABELA_PRECO"].OldValue();
    if (MainTable.Inserting() || mudouProduto) {
        const double unidade =
            MainTable["VARIACAO_UNIDADE_VENDIDA"].AsInteger() == 1 ? MainTable["PESO_MINIMO_LIBERACAO"].AsFloat() : 0;
        if (const auto preco = PrecoAnteriorTabela(MainTable["SEQUENCIAL_TABELA_PRECO"].Value(),
                                                   MainTable["SEQUENCIAL_PRODUTO"].Value(),
                                                   MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"].Value(), unidade)) {
            // Compared before the field is overwritten. With 10 shown, 11 released and 12 now in
            // the table, the first pass skipped the bands because 10 is not above 11; the second
            // judges the drop from 12 to 11. When no table price is found, the previous price
            // stays as it was.
            const bool mudouPreco = MainTable["PRECO_ANTERIOR"].AsFloat() != preco->PRECO;
            MainTable["PRECO_ANTERIOR"] = preco->PRECO;
            MainTable["PRECO_CUSTO_ANTERIOR"] = preco->PRECO_CUSTO;
            // A release is stored against the previous price just read: one that the bands judged against a price
            // gone stale, typed before the product or table changed, is judged again against the stored one.
            if (mudouPreco)
                faixas();
        }
    }

    // For a table that this statement finds, a condition left on the row is dropped rather than
    // checked. This comes after the price lookup, which still receives the condition.
    if (Existe(sql::TabelaUnica, {{"SEQUENCIAL_TABELA_PRECO", MainTable["SEQUENCIAL_TABELA_PRECO"].Value()}}))
        MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"].Clear();
    else if (!CondicaoPermitidaNaTabela(MainTable["CODIGO_CLIENTE"].Value(),
                                        MainTable["SEQUENCIAL_TABELA_PRECO"].Value(),
                                        MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"].Value()))
        Refuse(CondicaoNaoCadastrada);

    if (MainTable["VARIACAO_UNIDADE_VENDIDA"].AsInteger() == 1 && MainTable["PESO_MINIMO_LIBERACAO"].AsFloat() <= 0)
        Refuse("A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique.",
               Msg::Error);
}

void TF_LiberacaoPreco::SpeedButton1Click()
{
    // ShowModal returns once that screen is closed, so the list read afterwards reflects any
    // change made there.
    F_LiberacaoPrecoProduto.Scoped()->ShowModal();
    MainTable.Close();
    MainTable.Open();
}
