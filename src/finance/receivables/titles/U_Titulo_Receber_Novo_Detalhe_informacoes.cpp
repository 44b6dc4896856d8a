// What the title editor shows of the title's history: receipts, negotiation batch, conversions, commissions,
// cancelled settlements, its position by currency and its profit-and-loss revaluation.
#include "finance/receivables/titles/TituloReceber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

namespace {

// Thousands are grouped and two decimals are always shown, so zero appears as 0.00 and not as a
// blank.
const char* const formatoResumo = "##,###,##0.00";

} // namespace

// Wires what has to be in place before the title's history is opened: the formats of the
// negotiation batch, set each time it opens, and the index used for the profit-and-loss
// revaluation.
void TF_Titulo_Receber_Novo_Detalhe::LigaInformacoes()
{
    Q_Bordero.AfterOpen = [](TDataSet& bordero) {
        for (const char* campo : {"TAXA", "CUSTO_REGISTRO", "VALOR_BRUTO", "TAXA_BANCO", "JUROS", "TARIFA", "RECOMPRA",
                                  "OUTRAS_TAXAS", "VALOR_LIQUIDO"})
            bordero[campo].DisplayFormat = formatoResumo;
    };
    IndiceLucroPerda.Liga({.Sql = sql::PesquisaIndices, .ResultField = 2}, sql::DescricaoIndice);
    IndiceLucroPerda.OnExit = {this, &TF_Titulo_Receber_Novo_Detalhe::IndiceLucroPerdaSaiu};
}

// Reloads the title's history from its key and decides which tabs and panels have something to
// show. Each query is opened before its row is used for captions, boxes or visibility.
void TF_Titulo_Receber_Novo_Detalhe::AbreInformacoes()
{
    const Variant titulo = MainTable["CHAVE"].Value();
    const Variant nacional = LeConfiguracao("MOEDA_NACIONAL");
    const QString cifraNacional = BuscaCampo("TALVO_FIN.INDICE", "CIFRA", "CODIGO_INDICE", nacional).AsString();
    Q_Documento.Reopen({{"TITULO", titulo}});
    // The sign of the national currency is passed in as a value because it comes from the
    // configuration and not from the title.
    Q_Baixa.Reopen({{"TITULO", titulo}, {"CIFRA_NACIONAL", cifraNacional}});
    for (const char* campo : {"VALOR", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
        Q_Baixa[campo].DisplayFormat = ",0.00";
    // The total comes from its own query, not from adding up the rows above, and is told whether
    // profit-and-loss control is in use.
    const double recebido =
        SelectValue(info::ValorRecebido,
                    {{"TITULO", titulo}, {"LUCRO_PERDA", LeConfiguracao("CONTROLA_LUCRO_PERDA").AsInteger()}})
            .AsFloat();
    L_ValorRecebido.SetCaption("Valor Recebido: " + FormatFloat(",0.00", recebido));

    Q_Bordero.Reopen({{"TITULO", titulo}});
    // A title that was never in a batch does not show the negotiation tab.
    TabNegociacao.SetTabVisible(!Q_Bordero.IsEmpty());
    // The two boxes follow the same column: B marks the bank, F the factoring company, and any
    // other value marks neither.
    rbBanco.SetChecked(Q_Bordero["CONTRAPARTE"].AsString() == "B");
    rbFactoring.SetChecked(Q_Bordero["CONTRAPARTE"].AsString() == "F");
    cbRetornadoCarteira.SetChecked(MainTable["RETORNADO_CARTEIRA_COBRANCA"].AsInteger() == 1);

    Q_Comissao.Reopen({{"TITULO", titulo}});
    Q_HistCancelamentoBaixa.Reopen({{"TITULO", titulo}});
    // The two lists share this loop, and FindField returns null for a column that one of them
    // lacks, so such a column is skipped.
    for (TQuery* lista : {&Q_Comissao, &Q_HistCancelamentoBaixa})
        for (const char* campo : {"VALOR_BASE", "VALOR"})
            if (TField* valor = lista->FindField(campo))
                valor->DisplayFormat = ",0.00";

    pnlNotaEntrada.SetVisible(!MainTable["NOTA_ENTRADA"].IsNull());
    TabLucrosPerdas.SetTabVisible(LeConfiguracao("CONTROLA_LUCRO_PERDA").AsInteger() == 1);
    // Kept as a separate method because ValorSaiu also refreshes the summary by itself on a new
    // title.
    AbreResumo();
}

// Fills the position by currency: the amounts received in the national currency, in dollars and in
// at most two further currencies. The query may run twice, first with the configured currencies
// and then with those actually received.
void TF_Titulo_Receber_Novo_Detalhe::AbreResumo()
{
    const Variant titulo = MainTable["CHAVE"].Value();
    auto config = CriaQuery(info::Q_ConfigTalvo);
    const Variant nacional = config["MOEDA_NACIONAL"].Value();

    // The foreign columns are the configuration's currencies; without an international account, and when nothing
    // came in those, the currencies in which the title was actually received.
    std::vector<std::pair<Variant, QString>> moedas;
    // An empty setting is skipped and leaves no gap: when only MOEDA_ESTRANGEIRA2 is set, it
    // becomes the first entry and is bound as E1.
    for (const char* coluna : {"MOEDA_ESTRANGEIRA1", "MOEDA_ESTRANGEIRA2"})
        if (!config[coluna].IsNull())
            moedas.push_back(
                {config[coluna].Value(),
                 BuscaCampo("TALVO_FIN.INDICE", "CIFRA", "CODIGO_INDICE", config[coluna].Value()).AsString()});
    // Takes the list by reference, so the second call sees the replaced currencies. A place
    // without a currency is bound as an empty value.
    const auto abre = [&] {
        Q_Resumo.Reopen({{"TITULO", titulo},
                         {"NACIONAL", nacional},
                         {"E1", moedas.size() > 0 ? moedas[0].first : Variant()},
                         {"E2", moedas.size() > 1 ? moedas[1].first : Variant()}});
    };
    abre();
    // Both configured sums must be zero. If E1 is 0 and E2 is 150, the configured currencies stay.
    if (config["CONTA_MOEDA_INTERNACIONAL"].AsInteger() == 0 && Q_Resumo["VALOR_LIQUIDO_E1"].AsFloat() == 0 &&
        Q_Resumo["VALOR_LIQUIDO_E2"].AsFloat() == 0) {
        moedas.clear();
        // Only the first two currencies are kept, in the order of the query, because the summary
        // has two columns. With no receipts in a foreign currency the list stays empty and both
        // columns are hidden.
        for (TDataSet& moeda : CriaQuery(info::MoedasRecebimento, {{"TITULO", titulo}, {"NACIONAL", nacional}}))
            if (moedas.size() < 2)
                moedas.push_back({moeda["CODIGO_INDICE"].Value(), moeda["CIFRA"].AsString()});
        abre();
    }

    const QString cifraNacional = BuscaCampo("TALVO_FIN.INDICE", "CIFRA", "CODIGO_INDICE", nacional).AsString();
    L_MoedaNacional.SetCaption("Moeda Nacional (" + cifraNacional + ")");
    T_LiquidadoNacional.SetCaption(FormatFloat(formatoResumo, Q_Resumo["VALOR_LIQUIDO_N"].AsFloat()));
    T_LiquidadoDolar.SetCaption(FormatFloat(formatoResumo, Q_Resumo["VALOR_LIQUIDO_DOLAR"].AsFloat()));
    // A title without a currency counts as national, as in MoedaEstrangeira.
    const bool estrangeiro =
        !MainTable["CODIGO_INDICE"].IsNull() && MainTable["CODIGO_INDICE"].AsString() != nacional.AsString();
    pnlResumoEstrangeiro.SetVisible(estrangeiro);
    L_MoedaTitulo.SetCaption(MainTable["CIFRA"].AsString());
    T_CotacaoHoje.SetVisible(estrangeiro);
    const std::pair<TLabel*, TLabel*> colunas[] = {{&L_LiquidadoE1, &T_LiquidadoE1}, {&L_LiquidadoE2, &T_LiquidadoE2}};
    const char* const somas[] = {"VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2"};
    // Position i joins a currency, its two labels and its sum, so the order of these arrays must
    // match the binding of E1 and E2 above.
    for (size_t i = 0; i < 2; ++i) {
        const bool mostra = i < moedas.size();
        colunas[i].first->SetVisible(mostra);
        colunas[i].second->SetVisible(mostra);
        if (mostra) {
            colunas[i].first->SetCaption("Liquidado (" + moedas[i].second + ")");
            colunas[i].second->SetCaption(FormatFloat(formatoResumo, Q_Resumo[somas[i]].AsFloat()));
        }
    }
}

// Shows the conversions the title took part in, the titles they came from and those that the last
// one produced.
void TF_Titulo_Receber_Novo_Detalhe::ListaConversoes()
{
    const Variant titulo = MainTable["CHAVE"].Value();
    Q_Conversao.Reopen({{"TITULO", titulo}});
    std::vector<Variant> conversoes;
    for (TDataSet& conversao : Q_Conversao)
        conversoes.push_back(conversao["SEQUENCIAL_CONVERSAO"].Value());
    // Q_Origem is opened without values of its own, so the list of conversions has to be set
    // before it is reopened.
    DefineClausulaIn(50, conversoes);
    Q_Origem.Reopen();
    // Only the last conversion in the order of the query is followed: for 7 and 9 the value bound
    // is 9. Without conversions an empty value is bound.
    Q_Destino.Reopen({{"CONVERSAO", conversoes.empty() ? Variant() : conversoes.back()}});
    for (TQuery* lista : {&Q_Origem, &Q_Destino})
        (*lista)["VALOR"].DisplayFormat = ",0.00";
}

// Lists the titles that received the commission, one per line with number and key, and shows the
// panel only when there is at least one.
void TF_Titulo_Receber_Novo_Detalhe::MostraComissaoTransferida()
{
    Q_Comissao_Transferida.Reopen({{"TITULO", MainTable["CHAVE"].Value()}});
    QStringList linhas;
    for (TDataSet& destino : Q_Comissao_Transferida)
        linhas << destino["NUMERO_TITULO"].AsString() + ", chave " + destino["SEQUENCIAL_TITULO_RECEBER"].AsString();
    L_ComissaoTransferida.SetCaption(linhas.join("\n"));
    pnlComissaoTransferida.SetVisible(!linhas.isEmpty());
}

// Loads the data of the page that comes into view, then applies the rules that hold for every
// page. It also runs when the charge species is left, without any change of page, so it must bear
// being repeated.
void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change()
{
    // Hidden first for every page; only the commission page can bring it back.
    pnlComissaoTransferida.SetVisible(false);
    TTabSheet* pagina = PageControl1.ActivePage();
    if (pagina == &TabComentarios)
        Q_Comentario.Reopen({{"TITULO", MainTable["CHAVE"].Value()}});
    else if (pagina == &TabBoleto)
        HabilitaBotoesBoleto();
    else if (pagina == &TabConversao)
        ListaConversoes();
    else if (pagina == &TabSerasa) {
        Q_OrigemSerasa.Reopen({{"TITULO", MainTable["CHAVE"].Value()}});
        Q_BoletoSerasa.Reopen({{"TITULO", MainTable["CHAVE"].Value()}});
        for (TQuery* lista : {&Q_OrigemSerasa, &Q_BoletoSerasa})
            for (const char* campo : {"VALOR", "VALOR_BOLETO"})
                if (TField* valor = lista->FindField(campo))
                    valor->DisplayFormat = ",0.00";
        // There is a boleto to view only when the query just opened returned one.
        b_VisualizaSerasa.SetEnabled(!Q_BoletoSerasa.IsEmpty());
    } else if (pagina == &TabComissao)
        MostraComissaoTransferida();
    else if (pagina == &TabNegociacao)
        cbRetornadoCarteira.SetChecked(MainTable["RETORNADO_CARTEIRA_COBRANCA"].AsInteger() == 1);

    // Applied after the page's own work, so a page that has just switched its buttons still comes
    // under these rules.
    HabilitaPorInstrucoes();
    AplicaConsultaOuCartao();

    // Nothing left to pay in the title's currency leaves no rate to show.
    if (MainTable["VALOR_ABERTO"].AsFloat() == 0 &&
        (Q_Resumo["VALOR_LIQUIDO_N"].AsFloat() > 0 || Q_Resumo["VALOR_LIQUIDO_E1"].AsFloat() > 0 ||
         Q_Resumo["VALOR_LIQUIDO_E2"].AsFloat() > 0))
        T_CotacaoHoje.SetCaption(FormatFloat(",0.0000", 0));
}

// Revalues the open amount in the chosen index. It does nothing outside editing or without an
// index, so a value already stored is kept.
void TF_Titulo_Receber_Novo_Detalhe::IndiceLucroPerdaSaiu()
{
    if (!MainTable->Editing() || MainTable["CODIGO_INDICE_LUCRO_PERDA"].IsNull())
        return;
    const double aberto = titulo_receber::ValorAberto(MainTable["CHAVE"].Value()).ToDouble();
    // The quotation is that of the due date, not of today, so the result depends on
    // DATA_VENCIMENTO as it stands when the index field is left.
    const double cotacao = SelectValue(info::CotacaoIndice, {{"INDICE", MainTable["CODIGO_INDICE_LUCRO_PERDA"].Value()},
                                                             {"DATA", MainTable["DATA_VENCIMENTO"].Value()}})
                               .AsFloat();
    // An open amount of 1000 at a quotation of 5 gives 5000.
    MainTable["VALOR_LUCRO_PERDA"] = aberto * cotacao;
}
